// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchresult.h"
#include "kdocumentobject_p.h"
#include "khostdocument.h"

// Slide, background and fill all stand for one slide of a document.
template<typename T>
class KSlidePartObject : public KDocumentObject<T>
{
public:
    KSlidePartObject(KDocumentPointer document, int slideId)
        : KDocumentObject<T>(std::move(document))
        , m_nSlideId(slideId)
    {
    }
    int slideId() const { return m_nSlideId; }
    const KDocumentPointer &document() const { return this->m_pDocument; }

protected:
    bool slideExists() const { return this->m_pDocument->indexOf(m_nSlideId) >= 0; }
    // The next object on the way to a part of the same slide, while the slide exists.
    template<typename Part>
    HRESULT returnPart(VARIANT *result) const
    {
        if (!slideExists())
            return E_FAIL;
        return returnObject(new Part(this->m_pDocument, m_nSlideId), result);
    }
    int m_nSlideId;
};
