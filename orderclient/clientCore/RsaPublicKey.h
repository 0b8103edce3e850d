#pragma once

#include "BrenlowGlobal.h"

#include <QString>

// The service's RSA public key as received: big-endian hexadecimal texts.
struct BRENLOW_EXPORT RsaPublicKey
{
    RsaPublicKey();
    RsaPublicKey(const RsaPublicKey &other);
    RsaPublicKey(RsaPublicKey &&other) noexcept;
    RsaPublicKey &operator=(const RsaPublicKey &other);
    RsaPublicKey &operator=(RsaPublicKey &&other) noexcept;
    ~RsaPublicKey();

    QString modulus;
    QString publicExponent;
};
