// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotestextrangeobject_p.h"

// Reads and writes the notes of one slide as a single string through the Text property. Both
// directions find the slide by its id and give E_FAIL when that does not work.
const KDispatchTable<KNotesTextRangeObject> &KNotesTextRangeObject::dispatchTable()
{
    static const auto table = KDispatchTable<KNotesTextRangeObject>().property(
        "Text", &KNotesTextRangeObject::text, &KNotesTextRangeObject::setText, VT_BSTR);
    return table;
}

HRESULT KNotesTextRangeObject::text(VARIANT *result)
{
    const int index = m_pDocument->indexOf(m_nSlideId);
    if (index < 0)
        return E_FAIL;
    return returnText(m_pDocument->slideAt(index).strNotes, result);
}

HRESULT KNotesTextRangeObject::setText(const VARIANT &value)
{
    // In COM a null BSTR means an empty string, so it clears the notes.
    const QString text = value.bstrVal ? QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)))
                                       : QString();
    return m_pDocument->setNotes(m_nSlideId, text) ? S_OK : E_FAIL;
}
