/*
 * An empty test class; running this executable checks nothing.
 */
#include <QtTest>
class MainWindowViewsTest : public QObject { Q_OBJECT };
QTEST_MAIN(MainWindowViewsTest)
#include "MainWindowViewsTest.moc"
