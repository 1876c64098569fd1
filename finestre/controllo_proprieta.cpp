/*
 * Keeps a control's saved properties in a map keyed by name and turns them back into typed fields.
 * Scrivi drops a key whose value equals its default, so a missing key reads back as that default.
 * Each Leggi overload accepts only a stored value of its own kind and range, and otherwise returns
 * false with the field untouched. A bool is refused wherever a number is read, and the integer
 * reads accept any numeric form through InteroTra.
 */
#include "controllo_proprieta.h"

#include <cmath>

namespace velto {

namespace {

// A whole number within [minimo, massimo], whatever numeric form it was stored in.
bool InteroTra(const QVariant& v, qint64 minimo, qint64 massimo, qint64& risultato) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Going through double lets a stored 7, 7.0 or "7" all pass as 7. The trunc test refuses 7.5,
    // isfinite refuses NaN and infinity, and the bounds refuse a value such as 256 for a byte.
    if (!ok || !std::isfinite(d) || d != std::trunc(d) || d < double(minimo) || d > double(massimo))
        return false;
    risultato = qint64(d);
    return true;
}

}  // namespace

void BorsaProprieta::Scrivi(const QString& chiave, const QVariant& valore, const QVariant& predefinito) {
    if (valore == predefinito)
        valori_.remove(chiave);
    else
        valori_.insert(chiave, valore);
}

bool BorsaProprieta::Leggi(const QString& chiave, double& campo, double predefinito) const {
    const auto it = valori_.find(chiave);
    if (it == valori_.end()) {
        campo = predefinito;
        return true;
    }
    // A bool would convert to 0 or 1, so it is refused rather than read as a number.
    if (it->typeId() == QMetaType::Bool)
        return false;
    bool ok = false;
    const double d = it->toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    campo = d;
    return true;
}

bool BorsaProprieta::Leggi(const QString& chiave, bool& campo, bool predefinito) const {
    const auto it = valori_.find(chiave);
    if (it == valori_.end()) {
        campo = predefinito;
        return true;
    }
    // Stores that keep text (settings files) give the value back as "true" or "false".
    if (it->typeId() == QMetaType::Bool)
        campo = it->toBool();
    else if (it->typeId() == QMetaType::QString && (it->toString() == "true" || it->toString() == "false"))
        campo = it->toString() == "true";
    else
        return false;
    return true;
}

bool BorsaProprieta::Leggi(const QString& chiave, quint8& campo, quint8 predefinito) const {
    const auto it = valori_.find(chiave);
    if (it == valori_.end()) {
        campo = predefinito;
        return true;
    }
    qint64 n = 0;
    if (it->typeId() == QMetaType::Bool || !InteroTra(*it, 0, 255, n))
        return false;
    campo = quint8(n);
    return true;
}

bool BorsaProprieta::Leggi(const QString& chiave, qint16& campo, qint16 predefinito) const {
    const auto it = valori_.find(chiave);
    if (it == valori_.end()) {
        campo = predefinito;
        return true;
    }
    qint64 n = 0;
    if (it->typeId() == QMetaType::Bool || !InteroTra(*it, -32768, 32767, n))
        return false;
    campo = qint16(n);
    return true;
}

bool BorsaProprieta::Leggi(const QString& chiave, QString& campo, const QString& predefinito) const {
    const auto it = valori_.find(chiave);
    if (it == valori_.end()) {
        campo = predefinito;
        return true;
    }
    // Only text is accepted: a number stored under a text property is refused, not converted.
    if (it->typeId() != QMetaType::QString)
        return false;
    campo = it->toString();
    return true;
}

}  // namespace velto
