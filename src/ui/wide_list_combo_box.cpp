#include "ui/wide_list_combo_box.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>

void WideListComboBox::showPopup() {
    QAbstractItemView* list = view();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
    }
    // The item's own margins, the list's frame and a scroll bar the list may show.
    const int margins =
        2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) +
        2 * list->frameWidth() + 12;
    const int scrollBar = list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(qMax(width(), widest + margins + scrollBar));
    QComboBox::showPopup();
}
