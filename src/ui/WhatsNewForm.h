// The What's New window: what the last analysis of a log found that the one before it had
// not, newly confirmed entities and states first, to print or copy.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "engine/ResultChanges.h"
#include "ui/BackgroundCopy.h"
#include "ui/BackgroundPrint.h"
#include "ui/Printout.h"
#include "ui/UiDialogService.h"

class QLabel;

namespace zelvora {

class EntryListView;

class WhatsNewWindow final : public QDialog {
    Q_OBJECT
  public:
    WhatsNewWindow(UiDialogService& dialogs, QWidget* parent);

    // The changes found by the analysis of `logName`.
    void SetChanges(const ResultChanges& changes, const QString& logName);
    bool HasChanges() const { return !lines_->empty(); }

    void PrintBtnClick();
    void CopyListBtnClick();
    void CopySelectionClick();
    const BackgroundPrint& Printing() const { return *printing_; }

  private:
    UiDialogService& dialogs_;
    // ChangeLines, shown as they are; a copy being made holds them too.
    std::shared_ptr<const std::vector<std::string>> lines_;
    BackgroundCopy* copying_;
    BackgroundPrint* printing_;
    QString logName_;
    QLabel* caption_;
    EntryListView* listView_;
};

// "What's New in K1ABC.adi since the last analysis:", as the window, the copy and the
// printout head the list (the printout with "as of" and the date).
QString WhatsNewHeading(const QString& logName);
QString WhatsNewPrintHeading(const QString& logName, const QDate& today);

// The changes under their bold heading; the sentences one to a line, each list as a table
// with the window's columns. The printout holds the lines while a worker paints it.
Printout WhatsNewPrintout(std::shared_ptr<const std::vector<std::string>> lines, const QFont& font,
                          const QString& heading);

}  // namespace zelvora
