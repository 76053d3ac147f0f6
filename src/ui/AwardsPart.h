// The Awards part of the Summary window: one row per ARRL award with its count, target and a
// mark when earned, each row opening onto what is missing for it (worked but unconfirmed
// first, with the calls to ask), and the same as copied and printed text.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "engine/AwardProgress.h"

class QTextCursor;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelvora {

class AwardsPart : public QWidget {
    Q_OBJECT
  public:
    explicit AwardsPart(QWidget* parent = nullptr);

    // The calls to ask that a missing row is given: one more than it shows says there are more.
    static constexpr std::size_t CallsAsked = 9;

    void SetAwards(std::vector<AwardProgress> awards);
    const std::vector<AwardProgress>& Awards() const { return awards_; }

    // A header, then a line per award and per part: name, count, target, "earned" or nothing,
    // the worked but unconfirmed with their calls, the unworked; TAB between, LF after each.
    QString CopyText() const;
    // A heading and a table of the same, at the cursor; a long unworked list only counted.
    void Print(QTextCursor& cursor) const;

    // "ZA1A, ZA1B"; more than a few calls end in "…".
    static QString CallsText(const MissingRow& row);
    // "Albania (ZA1A, ZA1B)", or the name alone when there is no call to ask.
    static QString MissingText(const MissingRow& row);

  private:
    void AddRows(QTreeWidgetItem* item, const AwardProgress& award);

    QTreeWidget* tree_ = nullptr;
    std::vector<AwardProgress> awards_;
};

}  // namespace zelvora
