/*
 * An empty test class; running this executable checks nothing.
 */
#include <QtTest>
class MainWindowButtonsTest : public QObject { Q_OBJECT };
QTEST_MAIN(MainWindowButtonsTest)
#include "MainWindowButtonsTest.moc"
