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
namespace Tessivar::Utils {

template <class Record, class Value> struct JsonMember {
    const char* name;
    Value Record::*pointer;
};

template <class T>
concept JsonRecord = requires {
    T::JsonMembers();
};

} // namespace Tessivar::Utils
