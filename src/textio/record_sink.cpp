/*
 * Splits CR LF–ended records into single writeRecord calls; a trailing piece without CR LF becomes
 * one more record, and empty input writes nothing.
 */
#include "textio/record_sink.h"

namespace corvane {

void RecordSink::writeRecords(std::string_view records) {
    while (!records.empty()) {
        const std::size_t end = records.find("\r\n");
        if (end == std::string_view::npos) {
            writeRecord(records);
            return;
        }
        writeRecord(records.substr(0, end));
        records.remove_prefix(end + 2);
    }
}

}  // namespace corvane
