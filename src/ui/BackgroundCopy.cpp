/*
 * Turns list rows into clipboard text, either directly in the calling thread or, above
 * kCopyAtOnceBytes, through a BackgroundTask. CopyList and CopyRows work out a step count, wrap
 * ListText or RowsText in a closure that holds its rows, and pass it to Copy. Copy alone touches
 * the clipboard, and not from the worker.
 */
#include "ui/BackgroundCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <memory>

namespace zelvora {

BackgroundCopy::BackgroundCopy(QWidget* window)
    : QObject(window),
      task_(new BackgroundTask(window, QStringLiteral("CopyProgress"), QStringLiteral("Copying"))) {
    // Moved from the window to this object, so that deleting it deletes the task too, whose
    // destructor cancels and joins.
    task_->setParent(this);
}

void BackgroundCopy::Copy(std::size_t bytes, int steps, CopyText build) {
    if (task_->Busy()) return;
    if (bytes <= kCopyAtOnceBytes) {
        WorkProgress progress;
        QGuiApplication::clipboard()->setText(build(progress));
        return;
    }
    // Shared, since the text is made on one thread and taken on the other.
    auto text = std::make_shared<QString>();
    task_->Start(
        QStringLiteral("Copying to the clipboard..."), steps,
        [text, build = std::move(build)](WorkProgress& progress) { *text = build(progress); },
        [text](const WorkProgress& progress) {
            if (!progress.Cancel.load(std::memory_order_relaxed))
                QGuiApplication::clipboard()->setText(*text);
        });
}

void BackgroundCopy::CopyList(SharedLines lines, const QString& header) {
    // An estimate that only picks the path: the header is counted in UTF-16 units, the lines in
    // bytes.
    std::size_t bytes = static_cast<std::size_t>(header.size());
    for (const std::string& line : *lines) bytes += line.size() + 1;
    // Read before the closure below moves `lines` away.
    const int steps = static_cast<int>(lines->size());
    Copy(bytes, steps, [lines = std::move(lines), header](WorkProgress& progress) {
        return ListText(*lines, header, progress);
    });
}

void BackgroundCopy::CopyRows(SharedLines rows, RowRanges ranges, std::size_t bytes) {
    std::size_t count = 0;
    // Both ends belong to the range: 3 to 5 is 3 rows.
    for (const auto& [top, bottom] : ranges) count += static_cast<std::size_t>(bottom - top + 1);
    Copy(bytes, static_cast<int>(count),
         [rows = std::move(rows), ranges = std::move(ranges)](WorkProgress& progress) {
             return RowsText(*rows, ranges, progress);
         });
}

}  // namespace zelvora
