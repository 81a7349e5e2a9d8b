#pragma once
// How a record type declares its JSON form, without depending on the JSON library: a static
// function JsonMembers() returning a tuple of JsonMember entries, one per member, in the order
// they are written. For example:
//
//     struct Score {
//         std::string Name;
//         int Points = 0;
//         static constexpr auto JsonMembers() {
//             return std::tuple{Tessivar::Utils::JsonMember{"name", &Score::Name},
//                               Tessivar::Utils::JsonMember{"points", &Score::Points}};
//         }
//     };
//
// JsonExtensions then reads and writes the record (and lists or members of it) by those names.
//
// A member marked anyCase is read from a JSON member whose name differs only in letter case
// when none has the exact name (records built through a constructor match its parameters this
// way). A record that declares OnDeserialized() has it called after every read, to rebuild what
// is derived from the members read.
namespace Tessivar::Utils {

template <class Record, class Value> struct JsonMember {
    const char* name;
    Value Record::*pointer;
    bool anyCase = false;
};

template <class T>
concept JsonRecord = requires {
    T::JsonMembers();
};

} // namespace Tessivar::Utils
