/*
 * An empty test class; running this executable checks nothing.
 */
#include <QtTest>
class MainWindowLayoutTest : public QObject { Q_OBJECT };
QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
