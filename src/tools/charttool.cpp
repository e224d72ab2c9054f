/*
 * Runs the chart tool's command line: help and version, lookup passed on whole, and build, dump
 * and check of one chart kind. Status 0 means success, 1 a fault in the files or their content, 2
 * a malformed command line or unknown kind. Any ChartToolError from reading, parsing or checking
 * is caught at the end and printed after the input file's name.
 */
#include "tools/chartcsv.h"
#include "tools/lookup.h"
#include "tools/usage.h"

#include <ostream>

int RunChartTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    if (args.size() == 1 && (args[0] == "--version" || args[0] == "-v")) {
        out << "quillmar-charts " QUILLMAR_VERSION "\n";
        return 0;
    }
    // lookup receives the full argument list, its own word included, before any --strict is taken
    // out.
    if (!args.empty() && args[0] == "lookup")
        return RunLookup(args, out, err);
    // --strict may stand anywhere after build; the other commands have no options.
    std::vector<std::string> words;
    bool strict = false;
    // --strict is removed wherever it stands, so "build --strict wood in.csv out" still counts
    // four words.
    for (const auto& word : args) {
        if (word == "--strict")
            strict = true;
        else
            words.push_back(word);
    }
    const std::string& command = words.empty() ? std::string() : words[0];
    // build takes kind, input and output, dump and check only kind and input; --strict with any
    // other command is a usage error.
    const std::size_t wanted = command == "build" ? 4 : 3;
    if ((command != "build" && command != "dump" && command != "check") || words.size() != wanted ||
        (strict && command != "build")) {
        err << Usage;
        return 2;
    }
    const ChartKind* kind = FindChartKind(words[1]);
    if (!kind) {
        std::string known;
        for (const ChartKind& each : ChartKinds())
            known += (known.empty() ? "" : ", ") + std::string(each.Name);
        err << "quillmar-charts: unknown chart kind " << Quoted(words[1]) << " (" << known << ")\n";
        return 2;
    }
    const std::string& input = words[2];
    try {
        if (command == "build") {
            const std::string& output = words[3];
            // Checked before anything is read, so a build naming its CSV as output fails without
            // touching it.
            if (SameFile(input, output)) {
                err << output << ": is the input file: the chart would overwrite its CSV source\n";
                return 1;
            }
            const auto records = ParseChartCsv(ReadInputFile(input), *kind);
            RecordCheck content(*kind);
            std::size_t problems = 0;
            // Problems are warnings by default and the chart is still written; with --strict any
            // problem, an empty CSV included, ends the build before writing.
            for (std::size_t r = 0; r < records.size(); ++r)
                for (const auto& problem : content.Problems(r + 1, records[r])) {
                    err << input << (strict ? ": " : ": warning: ") << problem << "\n";
                    ++problems;
                }
            if (records.empty()) {
                err << input << (strict ? ": " : ": warning: ") << "no records after the header\n";
                ++problems;
            }
            if (strict && problems > 0)
                return 1;
            try {
                WriteWholeFile(output, BuildChart(records, *kind));
            } catch (const OutputError& e) {
                err << output << ": " << e.what() << "\n";
                return 1;
            }
            out << output << ": " << records.size() << " records\n";
            return 0;
        }
        if (command == "dump") {
            out << WriteChartCsv(ReadChart(ReadInputFile(input), *kind), *kind);
            return 0;
        }
        const std::string bytes = ReadInputFile(input);
        const auto problems = CheckChart(bytes, *kind);
        for (const auto& problem : problems)
            err << input << ": " << problem << "\n";
        if (!problems.empty())
            return 1;
        // The division is exact here, since a partial record would have been listed as a problem.
        out << input << ": " << bytes.size() / kind->Layout.RecordSize() << " records, sound\n";
        return 0;
    } catch (const ChartToolError& e) {
        err << input << ": " << e.what() << "\n";
        return 1;
    }
}
