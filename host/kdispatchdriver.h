// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kcomptr.h"
#include "kscopedvariant.h"

#include <oleautomation.h>

#include <QString>
#include <QtGlobal>

// Late-bound calls on one automation object, by member name. The driver owns one
// reference on its object and releases it when it goes; drivers live for one operation.
class KDispatchDriver
{
public:
    KDispatchDriver() = default;
    explicit KDispatchDriver(KComPtr<IDispatch> object);

    // The reference moves with the driver; the one left behind is null.
    KDispatchDriver(KDispatchDriver &&other) noexcept = default;
    KDispatchDriver &operator=(KDispatchDriver &&other) noexcept = default;

    bool isNull() const { return !m_pDispatch; }

    HRESULT getIntProperty(const QString &name, int *out);
    // The caller clears `out`.
    HRESULT getVariantProperty(const QString &name, VARIANT *out);
    // The object a property holds, in a driver of its own; `out` is left null on failure.
    HRESULT getDispatchProperty(const QString &name, KDispatchDriver *out);
    HRESULT getStringProperty(const QString &name, QString *out);
    HRESULT invokeMethod(const QString &name, VARIANT *result);
    HRESULT invokeMethod1(const QString &name, VARIANT *argument, VARIANT *result);
    // `arguments` in call order, first argument first; they are left as they were.
    HRESULT invokeMethodN(const QString &name, VARIANT *arguments, int count, VARIANT *result);
    HRESULT putProperty(const QString &name, VARIANT *value);

    // The host's own words for why the last failed call failed, empty when it gave none.
    QString lastErrorText() const { return m_strLastErrorText; }

private:
    Q_DISABLE_COPY(KDispatchDriver) // owns a reference

    HRESULT lookUp(const QString &name, DISPID *id) const;
    HRESULT invoke(const QString &name, WORD flags, DISPPARAMS *params, VARIANT *result);
    HRESULT getProperty(const QString &name, VARIANT *result);

    KComPtr<IDispatch> m_pDispatch;
    QString m_strLastErrorText;
};
