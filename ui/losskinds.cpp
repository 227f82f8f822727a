// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "losskinds.h"

#include <QCoreApplication>

namespace {

// Every kind the hosts report, in their words, which are the source texts: a host that
// reports a new kind needs its line here (and its translations) to be shown translated.
// Also update tst_resultpages' table if this changes.
const char *const KnownKinds[] = {
    QT_TRANSLATE_NOOP("KLossKinds", "fonts replaced by other families"),
    QT_TRANSLATE_NOOP("KLossKinds", "pictures linked to an outside address are blank"),
    QT_TRANSLATE_NOOP("KLossKinds", "EPS pictures are blank"),
    QT_TRANSLATE_NOOP("KLossKinds", "links to files, programs, macros, sounds or other documents are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "links to slides that are not in the deck are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "links to web or mail addresses that no program can open are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "web links that carry a user name or password are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "links whose address holds line breaks or other control characters are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "mail links keep only their address, copies, subject and text; attachments and "
                                    "other fields are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "links on shapes that take their size from their text are dropped"),
    QT_TRANSLATE_NOOP("KLossKinds", "links are left out (host option keep_links)"),
    QT_TRANSLATE_NOOP("KLossKinds", "transitions shown as the nearest standard effect"),
    QT_TRANSLATE_NOOP("KLossKinds", "transition sounds are not kept"),
    QT_TRANSLATE_NOOP("KLossKinds", "animations are not kept"),
};

} // namespace

QString lossKindText(const QString &hostKind)
{
    for (const char *kind : KnownKinds) {
        if (hostKind == QLatin1String(kind))
            return QCoreApplication::translate("KLossKinds", kind);
    }
    return hostKind;
}
