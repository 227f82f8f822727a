// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaccessiblemarks.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Overrides what Qt tells screen readers about chosen widgets. A mark is stored on the widget as a
// dynamic property under this name; when Qt needs an accessible interface, markedInterface reads
// it and builds a KMarkedAccessible with the matching role and state. The factory is registered
// while at least one KAccessibleMarks exists.
const char MarkProperty[] = "_vantile_accessible_mark";

// Counts the living KAccessibleMarks objects. It is not synchronised, so they belong on one
// thread.
int s_nUsers = 0;

class KMarkedAccessible : public QAccessibleWidget
{
public:
    KMarkedAccessible(QWidget *widget, KAccessibleMarks::Mark mark)
        : QAccessibleWidget(widget, mark == KAccessibleMarks::Alert ? QAccessible::AlertMessage
                                    : mark == KAccessibleMarks::Decorative ? QAccessible::Graphic
                                                                            : QAccessible::Dialog)
        , m_mark(mark)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (m_mark == KAccessibleMarks::Busy)
            state.busy = true;
        // Screen readers pass over what is not shown.
        if (m_mark == KAccessibleMarks::Decorative)
            state.invisible = true;
        return state;
    }

private:
    const KAccessibleMarks::Mark m_mark;
};

QAccessibleInterface *markedInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const QVariant mark = widget ? widget->property(MarkProperty) : QVariant();
    // The test is for validity, not for zero, because Alert is stored as 0. Null lets Qt go on to
    // its other factories.
    return mark.isValid() ? new KMarkedAccessible(widget, KAccessibleMarks::Mark(mark.toInt())) : nullptr;
}

} // namespace

KAccessibleMarks::KAccessibleMarks(QObject *parent)
    : QObject(parent)
{
    if (s_nUsers++ == 0)
        QAccessible::installFactory(markedInterface);
}

KAccessibleMarks::~KAccessibleMarks()
{
    // Only the last object removes the factory, so closing one window leaves the marks of the
    // others working.
    if (--s_nUsers == 0)
        QAccessible::removeFactory(markedInterface);
}

void KAccessibleMarks::mark(QWidget *widget, Mark mark)
{
    widget->setProperty(MarkProperty, int(mark));
}
