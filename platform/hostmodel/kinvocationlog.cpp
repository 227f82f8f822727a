// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinvocationlog.h"

namespace {

// Keeps a list of automation calls as readable text while recording is switched on. record() turns
// each argument into text through describe() and appends one entry per call, calls() hands out the
// list, and clear() empties it without touching the switch. Both globals are shared by the whole
// process and have no lock, so use them from one thread at a time.
bool g_bEnabled = false;
QStringList g_calls;

QString describe(const VARIANT &value)
{
    switch (value.vt) {
    case VT_I4: return QString::number(value.lVal);
    case VT_R4: return QString::number(double(value.fltVal));
    case VT_R8: return QString::number(value.dblVal);
    case VT_BOOL: return value.boolVal ? QStringLiteral("true") : QStringLiteral("false");
    case VT_BSTR:
        return QLatin1Char('"') + QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)))
               + QLatin1Char('"');
    case VT_DISPATCH: return QStringLiteral("<object>");
    default: return QStringLiteral("<vt %1>").arg(value.vt);
    }
}

} // namespace

namespace KInvocationLog {

void setEnabled(bool enabled)
{
    g_bEnabled = enabled;
}

void clear()
{
    g_calls.clear();
}

QStringList calls()
{
    return g_calls;
}

void record(const QString &member, WORD flags, const DISPPARAMS &params)
{
    if (!g_bEnabled)
        return;
    QStringList arguments;
    // COM passes arguments last first, so counting down restores the written order: for f(1, 2),
    // rgvarg[1] holds the 1 and is described first.
    for (UINT i = params.cArgs; i > 0; --i)
        arguments.append(describe(params.rgvarg[i - 1]));
    const QString list = QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Puts are tested first. A call flagged both as method and as property get, as some script
    // languages send it, counts as a method; a plain get is logged without arguments.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        g_calls.append(QStringLiteral("put ") + member + list);
    else if (flags & DISPATCH_METHOD)
        g_calls.append(member + list);
    else
        g_calls.append(QStringLiteral("get ") + member);
}

} // namespace KInvocationLog
