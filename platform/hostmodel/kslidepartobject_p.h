// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    int m_nSlideId;
};
