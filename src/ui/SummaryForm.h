// The Summary window: the award's confirmed and worked counts for every band and mode class
// at a glance, with the band slots and, for DX, the DXCC Challenge total. Print and copy.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include "engine/AwardProgress.h"
#include "engine/AwardSummary.h"
#include "ui/UiDialogService.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTextDocument;

namespace zelvora {

class AwardsPart;

class SummaryWindow : public QDialog {
    Q_OBJECT
  public:
    explicit SummaryWindow(UiDialogService& dialogs, QWidget* parent = nullptr);

    // Shows this summary of the log in logFile (a path; the heading names the file).
    void SetSummary(AwardSummary summary, const QString& logFile);
    // Every award's progress, for the Awards part.
    void SetAwards(std::vector<AwardProgress> awards);

    void PrintBtnClick();
    void CopyBtnClick();

    // "DX Summary: log.adi".
    QString Heading() const;
    // Band slots and the DXCC Challenge, one line.
    QString CurrentOnly() const;
    QString TotalsText() const;
    // Header row, one row per band, then the totals; TAB between columns, LF after each line.
    QString CopyText() const;
    // The printed page: bold heading with the date, the table, the totals.
    void ComposePrint(QTextDocument& document, const QDateTime& now) const;

  private:
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* totals_ = nullptr;
    AwardsPart* awards_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    UiDialogService& dialogs_;
    AwardSummary summary_;
    QString logFile_;
};

}  // namespace zelvora
