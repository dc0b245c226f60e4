// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_wrapped_entries.h"

#include <QListView>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

namespace pondrix {

namespace {

// Makes the rows of a list or tree view as tall as their wrapped text needs. WrapEntries turns
// word wrap on and creates the delegate, which attaches itself to the view and is owned by it as a
// child. sizeHint measures text at the width from TextSpace, while eventFilter watches the
// viewport and has the rows measured again after a width change.
class TWrappedEntries : public QStyledItemDelegate {
public:
    explicit TWrappedEntries(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view)
    {
        view->setItemDelegate(this);
        view->viewport()->installEventFilter(this);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped = option;
        // A viewport of 200 with decorated roots and an indentation of 20 leaves an entry with one
        // parent 200 - 2 * 20 = 160. The floor of 1 keeps the width positive when deep indentation
        // uses up the viewport.
        wrapped.rect = QRect(0, 0, std::max(1, TextSpace(index)), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            // Height alone does not move a line break, so such a resize skips the layout.
            if (resize->size().width() != resize->oldSize().width()) {
                view_->doItemsLayout();
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // The width an entry's row has: the list's, less a tree's indentation at the entry's depth.
    int TextSpace(const QModelIndex& index) const
    {
        int width = view_->viewport()->width();
        if (const auto* tree = qobject_cast<const QTreeView*>(view_)) {
            int depth = tree->rootIsDecorated() ? 1 : 0;
            for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
                ++depth;
            }
            width -= depth * tree->indentation();
        }
        return width;
    }

    QAbstractItemView* view_;
};

}  // namespace

void WrapEntries(QTreeView* list)
{
    list->setWordWrap(true);
    new TWrappedEntries(list);
}

void WrapEntries(QListView* list)
{
    list->setWordWrap(true);
    new TWrappedEntries(list);
}

}  // namespace pondrix
