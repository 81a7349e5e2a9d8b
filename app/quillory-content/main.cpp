// quillory-content: the content tool. Each command is one entry of the table below.
#include "ContentCommands.h"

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
