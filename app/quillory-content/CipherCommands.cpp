// seal IN OUT and open IN OUT: encrypt and decrypt a whole file with the build's key and IV. The
// output is the raw cipher bytes (or the plain bytes), as level files hold them.
#include "ContentCommand.h"

#include "Tessivar/Utils/MyEncryption.h"

namespace QuilloryContent {

namespace {

enum class Direction { Seal, Open };

int Transform(CommandArguments arguments, Direction direction) {
    if (arguments.size() != 2)
        throw UsageError("expected IN and OUT");
    const std::string in(arguments[0]);
    const std::string out(arguments[1]);

    std::vector<std::uint8_t> input, output;
    std::string error;
    if (!ReadFileBytes(in, input, error))
        return Fail(error);
    if (input.empty())
        return Fail(in + " is empty: there is nothing to " +
                    (direction == Direction::Seal ? "seal" : "open"));
    using Tessivar::Utils::MyEncryption;
    if (direction == Direction::Seal && !MyEncryption::EncryptBytes(input, output))
        return Fail("cannot seal " + in);
    if (direction == Direction::Open && !MyEncryption::DecryptBytes(input, output))
        return Fail("cannot open " + in + ": it is damaged or was not sealed with this build's key and IV");
    if (!WriteFileBytes(out, output, error))
        return Fail(error);
    return 0;
}

} // namespace

int RunSealCommand(CommandArguments arguments) { return Transform(arguments, Direction::Seal); }

int RunOpenCommand(CommandArguments arguments) { return Transform(arguments, Direction::Open); }

} // namespace QuilloryContent
