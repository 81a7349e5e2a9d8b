// quillory-content: the content tool. Each command is one entry of the table below and has a
// source file of its own.
#include "ContentCommands.h"
#include "PuzzleCommands.h"

#include <iostream>
#include <string_view>

namespace {

struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

constexpr Command k_commands[] = {
    {"build", Halvane::Quillory::Content::BuildCommand},
    {"check", Halvane::Quillory::Content::CheckCommand},
    {"grid", Halvane::Quillory::Content::GridCommand},
    {"fill", Halvane::Quillory::Content::FillCommand},
    {"seal", Halvane::Quillory::Content::SealCommand},
    {"open", Halvane::Quillory::Content::OpenCommand},
};

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Command& command : k_commands) {
            if (command.name == argv[1])
                return command.run(std::vector<std::string>(argv + 2, argv + argc), std::cout,
                                   std::cerr);
        }
    }
    std::cerr << "usage: quillory-content COMMAND ...; commands:";
    for (const Command& command : k_commands)
        std::cerr << " " << command.name;
    std::cerr << "\n";
    return 2;
}
