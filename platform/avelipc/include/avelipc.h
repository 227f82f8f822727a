// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#if defined(AVELIPC_BUILD)
#define AVELIPC_EXPORT Q_DECL_EXPORT
#else
#define AVELIPC_EXPORT Q_DECL_IMPORT
#endif

// Sends one request to the suite's cloud service. argument names the record's type and
// points at it; the record is serialised before the call returns. Returns the request id
// (empty when receiver has no fitting slot) at once: the service's work, such as copying
// a large deck, never holds up the caller. The answer arrives later, from the event loop
// of receiver's thread, as a call of receiver's slot(bool bOk, QString requestId, <the
// result record>); it is dropped if receiver is deleted before.
AVELIPC_EXPORT QString AvelIpcAsynCallEx(const QString &method, QGenericArgument argument, QObject *receiver,
                                         const char *slot);
