/*
 * Lets the normal style draw the complete scroll bar and then paints a darker rectangle over its
 * handle. One style object serves both bars of an area and is owned by that area.
 */
#include "ui/ScrollBarStyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace zelvora {

namespace {

class MarkedHandleStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // A bar whose range is empty, such as 0 to 0, has nothing to scroll and gets no mark.
        if (control != CC_ScrollBar || !bar || bar->maximum <= bar->minimum) return;
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (handle.isEmpty()) return;
        painter->save();
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->setBrush(option->palette.color(QPalette::Mid));
        // A one-pixel outline reaches one pixel beyond the rectangle's width: a handle 20 wide
        // becomes 17, drawn as 18, leaving one pixel free on each side.
        painter->drawRect(handle.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

}  // namespace

void MarkScrollBarHandles(QAbstractScrollArea* area) {
    // Widgets do not own their style: the area keeps it alive as long as its bars.
    auto* style = new MarkedHandleStyle();
    style->setParent(area);
    for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
        bar->setStyle(style);
}

}  // namespace zelvora
