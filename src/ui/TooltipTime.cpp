#include "ui/TooltipTime.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace zelvora {

bool TooltipTime::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // A list's viewport has no tip of its own: Qt would pass the event up to the list.
    auto* widget = static_cast<QWidget*>(watched);
    while (widget->toolTip().isEmpty() && !widget->isWindow() && widget->parentWidget())
        widget = widget->parentWidget();
    QString tip = widget->toolTip();
    if (tip.isEmpty()) return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), tip, widget, QRect(), TooltipHideMs);
    return true;
}

}  // namespace zelvora
