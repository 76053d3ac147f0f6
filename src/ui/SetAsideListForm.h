// The Country Errors and Ignored Countries windows: the contacts an analysis set aside,
// sorted by call sign or by country, to print or copy.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "engine/SetAsideList.h"
#include "ui/BackgroundCopy.h"
#include "ui/BackgroundPrint.h"
#include "ui/UiDialogService.h"

class QLabel;
class QMenu;
class QPushButton;

namespace zelvora {

class EntryListView;
class RadioButtonGroup;

// The texts that tell the two windows apart.
struct SetAsideTexts {
    QString Caption;
    QString Label;
    QString JobName;
};

class SetAsideListWindow : public QDialog {
    Q_OBJECT
  public:
    SetAsideListWindow(UiDialogService& dialogs, SetAsideTexts texts, QWidget* parent);

    // The list of the analysis on screen of the log at logPath, shown from the next showing
    // on; none: empty.
    void SetList(std::shared_ptr<const SetAsideList> list, const QString& logPath = {});
    // The printout being made, and how the last one ended.
    const BackgroundPrint& Printing() const { return *printing_; }
    // The copy being made.
    const BackgroundCopy& Copying() const { return *copying_; }

    // A line under the list, hidden when empty.
    void SetNote(const QString& text);

    // 0: by call sign, 1: by country. Sets the choice without re-sorting the list.
    void SetSortChoice(int index);
    int SortChoice() const;

    void FormShow();
    void RadioBtnSortClick();
    void PrintBtnClick();
    void CopyListBtnClick();
    void CopySelection1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    // "sample-log.adi — Country Errors (12)": the first line of a copy or printout.
    QString Heading() const;
    // The copy header and print heading differ between the two windows.
    virtual QString CopyHeader() const = 0;
    virtual QString PrintHeading() const = 0;

  private:
    qreal FirstColumnPt() const;  // the second column's tab stop
    const std::vector<std::string>& ShownEntries() const;
    // The shown entries, held as long as a copy of them needs them.
    BackgroundCopy::SharedLines SharedShownEntries() const;

    std::shared_ptr<const SetAsideList> entries_;
    UiDialogService& dialogs_;
    SetAsideTexts texts_;
    QString logPath_;
    BackgroundPrint* printing_;
    BackgroundCopy* copying_;
    // The list as shown: one entry per line, columns at the sort order's tab stops.
    EntryListView* listView_;
    RadioButtonGroup* sortChoice_;
    QLabel* caption_;
    QLabel* count_;
    QLabel* note_;
    QPushButton* okButton_;
    QMenu* contextMenu_;
};

class CountryErrorsWindow final : public SetAsideListWindow {
    Q_OBJECT
  public:
    CountryErrorsWindow(UiDialogService& dialogs, QWidget* parent);

  protected:
    QString CopyHeader() const override;
    QString PrintHeading() const override;
};

class IgnoredCountriesWindow final : public SetAsideListWindow {
    Q_OBJECT
  public:
    IgnoredCountriesWindow(UiDialogService& dialogs, QWidget* parent);

  protected:
    QString CopyHeader() const override;
    QString PrintHeading() const override;
};

}  // namespace zelvora
