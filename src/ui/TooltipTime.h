// Keeps every tooltip of the program on screen four times the usual 2,500 ms, so the QSO
// details of a line can be read.
#pragma once

#include <QObject>

namespace zelvora {

inline constexpr int TooltipHideMs = 2500 * 4;

// Install once on the application: qApp->installEventFilter(new TooltipTime(qApp)).
// Shows the tooltip itself, with each CR of its text as a line break.
class TooltipTime : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelvora
