/*
 * Turns the arguments into a ParseResult in one pass from left to right, then checks what only the
 * whole command line can tell. The choices gather in a local ReportOptions that reaches
 * result.options at the very end, so a return before that leaves it empty and has set help,
 * version or error instead. When an option that takes a value is repeated, the last one counts.
 */
#include "cli/ReportOptions.h"

namespace zelvora::report {

const char* const UsageText =
    "usage: zelvora-report LOG.adi [--was] [--band NAME] [--mode any|cw|phone|digital]\n"
    "                      [--more-bands] [--country-file PATH] [--format text|json]\n"
    "                      [--summary] [--awards] [--no-call-lookup | --prefix-file PATH]\n"
    "                      [--confirmed-by any|lotw|card] [--compare OLD.adi]\n"
    "       zelvora-report --help | --version\n";

// args holds the arguments alone; a program name in front would be taken for the log file.
ParseResult ParseReportOptions(const std::vector<std::string>& args) {
    ParseResult result;
    ReportOptions options;
    // A flag of its own, so that an empty argument still counts as the log file given.
    bool haveLog = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop goes on
        // behind it. The value is not looked at: "--band --was" makes "--was" the band. On false
        // the error is set and the caller must return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "-h" || arg == "--help") {
            // Returns at once, so a missing log file or a bad argument further on does not matter;
            // an error further left has already returned.
            result.help = true;
            return result;
        } else if (arg == "--version") {
            result.version = true;
            return result;
        } else if (arg == "--was") {
            options.was = true;
        } else if (arg == "--summary") {
            options.summary = true;
        } else if (arg == "--awards") {
            options.awards = true;
        } else if (arg == "--more-bands") {
            options.moreBands = true;
        } else if (arg == "--band") {
            if (!value(options.band)) return result;
        } else if (arg == "--mode") {
            std::string mode;
            if (!value(mode)) return result;
            if (mode == "any")
                options.mode = AnyMode;
            else if (mode == "cw")
                options.mode = CwMode;
            else if (mode == "phone" || mode == "voice")  // "voice": scripts of earlier versions
                options.mode = VoiceMode;
            else if (mode == "digital")
                options.mode = DigitalMode;
            else {
                result.error = "unknown mode \"" + mode + "\" (any, cw, phone or digital)";
                return result;
            }
        } else if (arg == "--confirmed-by") {
            std::string by;
            if (!value(by)) return result;
            const std::optional<ConfirmedBy> parsed = ParseConfirmedBy(by);
            if (!parsed) {
                result.error = "unknown confirmation source \"" + by + "\" (any, lotw or card)";
                return result;
            }
            options.confirmedBy = *parsed;
        } else if (arg == "--country-file") {
            // value() fills a plain string, while the field is an optional that must stay empty
            // unless the option was given.
            std::string path;
            if (!value(path)) return result;
            options.countryFile = path;
        } else if (arg == "--compare") {
            std::string path;
            if (!value(path)) return result;
            options.compareWith = path;
        } else if (arg == "--no-call-lookup") {
            options.callLookup = false;
        } else if (arg == "--prefix-file") {
            std::string path;
            if (!value(path)) return result;
            options.prefixFile = path;
        } else if (arg == "--format") {
            std::string format;
            if (!value(format)) return result;
            if (format == "json")
                options.json = true;
            else if (format == "text")
                options.json = false;
            else {
                result.error = "unknown format \"" + format + "\" (text or json)";
                return result;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" or an empty argument does not come here and is taken as a log file name.
            result.error = "unknown option " + arg;
            return result;
        } else if (!haveLog) {
            options.logFile = arg;
            haveLog = true;
        } else {
            result.error = "more than one log file given";
            return result;
        }
    }
    if (!haveLog) {
        result.error = "no log file given";
        return result;
    }
    // Tested after the loop because the two options may come in either order.
    if (!options.callLookup && options.prefixFile) {
        result.error = "--no-call-lookup and --prefix-file exclude each other";
        return result;
    }
    result.options = options;
    return result;
}

}  // namespace zelvora::report
