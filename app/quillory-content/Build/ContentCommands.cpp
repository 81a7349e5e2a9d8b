/*
 * Turns the words after a command name into options for a build or a check, runs it, prints a
 * one-line summary and gives back the exit code. Parse sorts the words into named options and the
 * rest, then Option and ReadNumber fetch the values, with defaults for what was not given. Bad
 * arguments are thrown as exceptions, and the catch at the end of each command turns these and the
 * faults of the run itself into one line on err and the result 1.
 */
#include "ContentCommands.h"

#include "ContentBuilder.h"
#include "ContentChecker.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace Halvane::Quillory::Content {
namespace {

// "--name value" pairs, and the arguments that are not options.
struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
};

// An option takes the next word as its value whatever it looks like, so "--out --seed" stores
// "--seed" under "out". When an option is given twice the last value stays.
Arguments Parse(const std::vector<std::string>& arguments,
                std::initializer_list<const char*> known) {
    Arguments parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            parsed.positional.push_back(argument);
            continue;
        }
        const std::string name = argument.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw std::invalid_argument("unknown option " + argument);
        if (i + 1 >= arguments.size())
            throw std::invalid_argument(argument + " needs a value");
        // The step of i passes over the value, which would otherwise come round again as a
        // positional argument.
        parsed.options[name] = arguments[++i];
    }
    return parsed;
}

// Takes plain digits only: from_chars reads no sign or leading space for an unsigned number and
// reports empty or overflowing text as an error. The test on end refuses text such as "12x", where
// reading stops after the 2.
unsigned ReadNumber(const std::string& name, const std::string& text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--" + name + " needs a whole number, not \"" + text + "\"");
    return value;
}

std::string Option(const Arguments& arguments, const std::string& name, std::string fallback) {
    const auto found = arguments.options.find(name);
    return found == arguments.options.end() ? fallback : found->second;
}

} // namespace

int BuildCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    try {
        const Arguments parsed =
            Parse(arguments, {"out", "sources", "cloud", "seed", "jobs", "report", "min-levels"});
        // Stray words are refused too, so a folder written without its "--out" does not go
        // unnoticed.
        if (!parsed.options.contains("out") || !parsed.positional.empty())
            throw std::invalid_argument("usage: build --out DIR [--sources DIR] [--cloud DIR] "
                                        "[--seed N] [--jobs N] [--report FILE] [--min-levels N]");
        BuildOptions options;
        options.out = parsed.options.at("out");
        options.sources = Option(parsed, "sources", "content");
        options.cloud = Option(parsed, "cloud", "");
        if (parsed.options.contains("seed"))
            options.seed = ReadNumber("seed", parsed.options.at("seed"));
        if (parsed.options.contains("min-levels"))
            options.minimumLevels = ReadNumber("min-levels", parsed.options.at("min-levels"));
        // hardware_concurrency may return 0 when the number is not known; the default is then one
        // job.
        options.jobs = ReadNumber(
            "jobs", Option(parsed, "jobs",
                           std::to_string(std::max(1u, std::thread::hardware_concurrency()))));
        options.progress = &err;
        // isatty answers for the process's standard error, which says nothing about err when the
        // caller passed another stream. Hence the comparison of addresses first.
        options.progressOnTerminal = &err == &std::cerr && ::isatty(STDERR_FILENO);
        const auto start = std::chrono::steady_clock::now();
        // The lines on skipped verses and errata go to the report file when one is named.
        std::ofstream reportFile;
        // Opened before the build starts, so a path that cannot be written ends the command before
        // the long work.
        if (parsed.options.contains("report")) {
            reportFile.open(parsed.options.at("report"), std::ios::trunc);
            if (!reportFile)
                throw std::invalid_argument("cannot write " + parsed.options.at("report"));
        }
        const BuildSummary summary =
            ContentBuilder::Run(options, reportFile.is_open() ? reportFile : out);
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        out << "build: " << summary.translations << " translations, " << summary.categories
            << " categories, " << summary.levels << " levels, " << summary.skippedVerses
            << " verses skipped, " << summary.grownQuotations
            << " quotations grown to whole sentences, " << summary.errataApplied
            << " errata applied, " << seconds.count() << " s";
        if (parsed.options.contains("report"))
            out << " (report: " << parsed.options.at("report") << ")";
        out << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "build: " << error.what() << "\n";
        return 1;
    }
}

int CheckCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    try {
        const Arguments parsed = Parse(arguments, {"sources", "cloud", "min-levels", "fills"});
        if (parsed.positional.size() != 1)
            throw std::invalid_argument(
                "usage: check DIR [--sources DIR] [--cloud DIR] [--min-levels N] [--fills N]");
        const std::filesystem::path assets = parsed.positional[0];
        // The default is worked out from the assets folder, so it can be had only after the
        // positional argument is known to be there.
        const std::filesystem::path cloud =
            Option(parsed, "cloud", ContentBuilder::CloudFolderBeside(assets).string());
        CheckOptions options;
        // The default is the one CheckOptions starts with, so it is written down in one place.
        options.sources = Option(parsed, "sources", options.sources.string());
        if (parsed.options.contains("min-levels"))
            options.minimumLevels = ReadNumber("min-levels", parsed.options.at("min-levels"));
        if (parsed.options.contains("fills"))
            options.fillsPerLevel =
                static_cast<int>(ReadNumber("fills", parsed.options.at("fills")));
        const CheckSummary summary = ContentChecker::Check(assets, cloud, options, out);
        out << "check: " << summary.translations << " translations, " << summary.categories
            << " categories, " << summary.levels << " levels, " << summary.failures
            << " failures\n";
        // No failures could also mean that no level was found, so success needs at least one level
        // as well.
        return summary.failures == 0 && summary.levels > 0 ? 0 : 1;
    } catch (const std::exception& error) {
        err << "check: " << error.what() << "\n";
        return 1;
    }
}

} // namespace Halvane::Quillory::Content
