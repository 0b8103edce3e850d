#pragma once

#include <QByteArray>

typedef struct evp_pkey_st EVP_PKEY;

// RSA public-key encryption with a key given as hexadecimal modulus and
// exponent. Nothing is cached: every call rebuilds the key.
class RSAUtil
{
public:
    // A new key owned by the caller (EVP_PKEY_free), or null.
    static EVP_PKEY *createPKeyFromHex(const QByteArray &modulusHex, const QByteArray &exponentHex);
    // PKCS #1 v1.5 blocks, one per 117-byte chunk; empty on any failure.
    static QByteArray encryptByPublicKey(const QByteArray &data, const QByteArray &modulusHex,
                                         const QByteArray &exponentHex);
};
