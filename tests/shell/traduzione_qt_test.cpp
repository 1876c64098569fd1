// Qt's own texts in Italian where Qt's Italian translation is installed (the
// application object loads it): the context menu of a line box, opened as
// the user opens it.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "catena_dialoghi.h"  // QString in the failures
#include "linefield.h"

namespace {

TEST(TraduzioneQt, MenuContestualeDellaCasellaInItaliano) {
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(cartella + "/qtbase_it.qm"))
        GTEST_SKIP() << "Qt's Italian translation is not installed (no qtbase_it.qm in " << cartella.toStdString()
                     << "): scripts/installa.sh installs it with the package qt6-translations-l10n";
    QWidget finestra;
    auto* casella = new velto::Linefield(&finestra);
    casella->setTesto("Roma");
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    auto* testo = casella->findChild<QLineEdit*>();
    testo->setFocus();
    testo->selectAll();
    // What a right click on the box delivers.
    const QPoint punto = testo->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, testo->mapToGlobal(punto));
    QApplication::sendEvent(testo, &clic);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList voci;
    for (const QAction* azione : menu->actions())
        if (!azione->isSeparator())
            voci << azione->text().section('\t', 0, 0).remove('&');
    menu->close();
    EXPECT_EQ(voci, (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}));
}

}  // namespace
