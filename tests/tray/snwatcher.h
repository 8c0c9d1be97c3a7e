// A StatusNotifierWatcher of the tests' own, as a panel runs one: items register
// with it, and a host is said to be there. Qt asks IsStatusNotifierHostRegistered
// through the introspection data, so the properties are exported with the methods.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>

class StatusNotifierWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    // Registers the watcher on connection; false when the name or the path is taken.
    bool start(QDBusConnection connection)
    {
        m_connection = std::make_unique<QDBusConnection>(connection);
        // An item whose bus name goes away is dropped, as a panel drops its icon.
        m_owners.setConnection(connection);
        m_owners.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&m_owners, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &service) {
            m_owners.removeWatchedService(service);
            for (const QString &item : m_items.filter(service)) {
                if (item.section(u'/', 0, 0) != service)
                    continue;
                m_items.removeAll(item);
                emit StatusNotifierItemUnregistered(item);
            }
        });
        return connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                             QDBusConnection::ExportAllProperties) &&
               connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }

    QStringList registeredItems() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

    // The bus name of the item registered first of those still there; empty when none is.
    QString firstItemService() const
    {
        return m_items.isEmpty() ? QString() : m_items.first().section(u'/', 0, 0);
    }

public slots:
    void RegisterStatusNotifierItem(const QString &serviceOrPath)
    {
        // An item may name itself by its path alone; then its bus name is the sender's.
        const QString item =
            serviceOrPath.startsWith(u'/') ? message().service() + serviceOrPath : serviceOrPath;
        if (m_items.contains(item))
            return;
        m_items << item;
        m_owners.addWatchedService(item.section(u'/', 0, 0));
        emit StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();

private:
    std::unique_ptr<QDBusConnection> m_connection;
    QDBusServiceWatcher m_owners;
    QStringList m_items;
};
