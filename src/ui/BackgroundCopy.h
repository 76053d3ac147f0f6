// A copy to the clipboard whose text may be large: built on a worker thread behind a progress
// window with Cancel, and put on the clipboard on the window's thread only when it is whole.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/BackgroundTask.h"
#include "ui/Clipboard.h"

class QWidget;

namespace zelvora {

// Texts up to this many bytes are built at once: it takes a few milliseconds, and a copy
// that small is on the clipboard when the command returns.
inline constexpr std::size_t kCopyAtOnceBytes = 1 << 20;

// Builds a copy's text; `progress` counts steps of the `steps` the copy announces. On a worker
// thread it reads only what it holds itself, and stops early when Cancel is set.
using CopyText = std::function<QString(WorkProgress& progress)>;

class BackgroundCopy : public QObject {
  public:
    // The progress window opens over `window`.
    explicit BackgroundCopy(QWidget* window);
    BackgroundCopy(const BackgroundCopy&) = delete;
    BackgroundCopy& operator=(const BackgroundCopy&) = delete;

    // Puts the text `build` makes on the clipboard. `bytes` is about the text's size: up to
    // kCopyAtOnceBytes it is built at once, above on a worker thread; Cancel leaves the
    // clipboard as it was. While one copy is being built, another brings its progress window
    // to the front and is not made.
    void Copy(std::size_t bytes, int steps, CopyText build);
    // The copies of the list windows, from lines held by whoever else holds them too.
    using SharedLines = std::shared_ptr<const std::vector<std::string>>;
    // Copy List: the header, then every line (ListText).
    void CopyList(SharedLines lines, const QString& header);
    // Copy Selection of a list view: the rows of the ranges (RowsText), `bytes` long.
    void CopyRows(SharedLines rows, RowRanges ranges, std::size_t bytes);
    bool Running() const { return task_->Running(); }
    void Cancel() { task_->Cancel(); }

  private:
    // Cancels the copy in progress and waits for its thread when the window goes.
    BackgroundTask* task_;
};

}  // namespace zelvora
