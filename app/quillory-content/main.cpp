// quillory-content: the content author's command-line tool. Each command is one entry of the
// table below and one source file of its own (see ContentCommand.h).
#include "ContentCommand.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace {

using namespace QuilloryContent;

constexpr ContentCommand k_commands[] = {
    {"grid", "[--min-size N] WORD...", "place the words in a letter grid and print it as JSON",
     RunGridCommand},
    {"fill", "--alphabet TEXT FILE",
     "print the letter grid of FILE with its free cells filled from the letters of TEXT",
     RunFillCommand},
    {"seal", "IN OUT", "encrypt IN into OUT with this build's key and IV", RunSealCommand},
    {"open", "IN OUT", "decrypt IN, sealed with this build's key and IV, into OUT", RunOpenCommand},
};

int PrintUsage() {
    std::cerr << "usage:\n";
    for (const ContentCommand& command : k_commands)
        std::cerr << "  quillory-content " << command.name << ' ' << command.usage << "\n      "
                  << command.summary << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return PrintUsage();
    const auto command = std::ranges::find(k_commands, arguments[0], &ContentCommand::name);
    if (command == std::end(k_commands)) {
        Fail("unknown command \"" + std::string(arguments[0]) + "\"");
        return PrintUsage();
    }
    try {
        return command->run(CommandArguments(arguments).subspan(1));
    } catch (const UsageError& error) {
        Fail(std::string(command->name) + ": " + error.what());
        std::cerr << "usage: quillory-content " << command->name << ' ' << command->usage << '\n';
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return 1;
}
