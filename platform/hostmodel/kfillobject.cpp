// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfillobject_p.h"

#include "kautomation_p.h"

using namespace KAutomation;

const KDispatchTable<KFillObject> &KFillObject::dispatchTable()
{
    // The one text parameter is required, so userPicture can read argument 0 without testing for
    // it.
    static const auto table = KDispatchTable<KFillObject>().method("UserPicture", &KFillObject::userPicture,
                                                                   {VT_BSTR});
    return table;
}

HRESULT KFillObject::userPicture(const KArguments &arguments, VARIANT *)
{
    QString error;
    // The result stays empty on success; on failure the document's error text is passed on with
    // E_FAIL.
    if (!m_pDocument->setBackgroundPicture(m_nSlideId, arguments.text(0), &error))
        return fail(E_FAIL, error);
    return S_OK;
}
