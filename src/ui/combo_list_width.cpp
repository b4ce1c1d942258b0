#include "ui/combo_list_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>

void fitListToLongestEntry(QComboBox& box) {
    QAbstractItemView* list = box.view();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        widest = qMax(widest, metrics.horizontalAdvance(box.itemText(i)));
    }
    // The item's own margins, the list's frame and a scroll bar the list may show.
    const int margins =
        2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) +
        2 * list->frameWidth() + 12;
    const int scrollBar = list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(qMax(box.width(), widest + margins + scrollBar));
}
