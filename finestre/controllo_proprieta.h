#pragma once
// The saved properties of an input control: what a window keeps of each of
// its controls between runs. A value equal to its default is not stored; a
// stored value that cannot be read as its type is skipped on loading, so the
// control keeps what it had.
#include <QString>
#include <QVariantMap>

namespace velto {

class BorsaProprieta {
public:
    BorsaProprieta() = default;
    explicit BorsaProprieta(QVariantMap valori) : valori_(std::move(valori)) {}

    const QVariantMap& Valori() const { return valori_; }

    // Stores `valore` under `chiave`; a value equal to `predefinito` removes the key.
    void Scrivi(const QString& chiave, const QVariant& valore, const QVariant& predefinito);

    // `campo` = the stored value, or `predefinito` when the key is missing.
    // Returns false, leaving `campo` untouched, when the stored value is not
    // of the property's type or outside its range.
    bool Leggi(const QString& chiave, double& campo, double predefinito) const;
    bool Leggi(const QString& chiave, bool& campo, bool predefinito) const;
    bool Leggi(const QString& chiave, quint8& campo, quint8 predefinito) const;
    bool Leggi(const QString& chiave, qint16& campo, qint16 predefinito) const;
    bool Leggi(const QString& chiave, QString& campo, const QString& predefinito) const;

private:
    QVariantMap valori_;
};

}  // namespace velto
