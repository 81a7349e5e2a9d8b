// seal IN OUT and open IN OUT: encrypt and decrypt a whole file with the build's key and IV. The
// output is the raw cipher bytes (or the plain bytes), as level files hold them.
#include "CommandSupport.h"
#include "PuzzleCommands.h"

#include "Tessivar/Utils/MyEncryption.h"

namespace Halvane::Quillory::Content {

namespace {

using Tessivar::Utils::MyEncryption;

int Transform(const char* name, const std::vector<std::string>& arguments, std::ostream& err,
              bool (*transform)(std::span<const std::uint8_t>, std::vector<std::uint8_t>&),
              const char* failure) {
    return RunCommand(name, "IN OUT", err, [&] {
        if (arguments.size() != 2)
            throw UsageError("expected IN and OUT");
        const std::vector<std::uint8_t> input = ReadFileBytes(arguments[0]);
        if (input.empty())
            throw std::runtime_error(arguments[0] + " is empty: there is nothing to " + name);
        std::vector<std::uint8_t> output;
        if (!transform(input, output))
            throw std::runtime_error("cannot " + std::string(name) + " " + arguments[0] + failure);
        WriteFileBytes(arguments[1], output);
    });
}

} // namespace

int SealCommand(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err) {
    return Transform("seal", arguments, err, MyEncryption::EncryptBytes, "");
}

int OpenCommand(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err) {
    return Transform("open", arguments, err, MyEncryption::DecryptBytes,
                     ": it is damaged or was not sealed with this build's key and IV");
}

} // namespace Halvane::Quillory::Content
