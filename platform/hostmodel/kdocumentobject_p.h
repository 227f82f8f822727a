// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdispatchobject.h"

#include <memory>

class KHostDocument;

using KDocumentPointer = std::shared_ptr<KHostDocument>;

// Objects that live on one document; every call fails once the document is closed.
template<typename T>
class KDocumentObject : public KDispatchObject<T>
{
public:
    explicit KDocumentObject(KDocumentPointer document)
        : m_pDocument(std::move(document))
    {
    }

protected:
    KDocumentPointer m_pDocument;
};
