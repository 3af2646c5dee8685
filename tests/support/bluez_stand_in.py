"""Just enough of the Bluetooth daemon's D-Bus interface for Qt to find, connect and hear boards.

It takes one command a line on standard input (the methods of `Commands`) and answers each with one line.
"""

import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PROPERTIES = "org.freedesktop.DBus.Properties"
MANAGER = "org.freedesktop.DBus.ObjectManager"
ADAPTER = "org.bluez.Adapter1"
DEVICE = "org.bluez.Device1"
SERVICE = "org.bluez.GattService1"
CHARACTERISTIC = "org.bluez.GattCharacteristic1"
DESCRIPTOR = "org.bluez.GattDescriptor1"
ADVERTISING_INTERVAL_MS = 100


def standard_uuid(short):
    return f"0000{short}-0000-1000-8000-00805f9b34fb"


def strings(*items):
    return dbus.Array(items, signature="s")


class Root(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/")
        self.nodes = []

    @dbus.service.method(MANAGER, out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        return {node.path: {node.interface: node.properties} for node in self.nodes}

    @dbus.service.signal(MANAGER, signature="oa{sa{sv}}")
    def InterfacesAdded(self, path, interfaces):
        pass


class Node(dbus.service.Object):
    """An object with one interface and its properties."""

    def __init__(self, root, path, interface, **properties):
        super().__init__(root.connection, path)
        self.path, self.interface, self.properties = dbus.ObjectPath(path), interface, properties
        root.nodes.append(self)
        root.InterfacesAdded(path, {interface: properties})

    def change(self, **properties):
        self.properties.update(properties)
        self.PropertiesChanged(self.interface, properties, [])

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, _interface, name):
        if name not in self.properties:
            raise dbus.DBusException(name, name="org.freedesktop.DBus.Error.InvalidArgs")
        return self.properties[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, _interface):
        return self.properties

    @dbus.service.method(PROPERTIES, in_signature="ssv")
    def Set(self, _interface, name, value):
        self.assign(name, value)

    def assign(self, name, value):
        self.change(**{name: value})

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


class Adapter(Node):
    def __init__(self, root):
        super().__init__(root, "/org/bluez/hci0", ADAPTER, Address="00:11:22:33:44:55", Name="stand-in",
                         Alias="stand-in", Powered=True, Discoverable=False, Discovering=False)
        self.blocked = False

    def assign(self, name, value):
        if not self.blocked:
            super().assign(name, value)

    @dbus.service.method(ADAPTER, in_signature="a{sv}")
    def SetDiscoveryFilter(self, _filter):
        pass

    @dbus.service.method(ADAPTER)
    def StartDiscovery(self):
        self.change(Discovering=True)

    @dbus.service.method(ADAPTER)
    def StopDiscovery(self):
        self.change(Discovering=False)


class Characteristic(Node):
    """The only characteristic of a service of its own."""

    def __init__(self, root, board, number, service_uuid, uuid, flags, value=b""):
        service = Node(root, f"{board.path}/service{number:04x}", SERVICE, UUID=service_uuid, Primary=True,
                       Device=board.path)
        super().__init__(root, f"{service.path}/char0001", CHARACTERISTIC, UUID=uuid, Service=service.path,
                         Flags=strings(*flags), Value=dbus.ByteArray(value), Notifying=False)
        if "notify" in flags:
            Node(root, f"{self.path}/desc0002", DESCRIPTOR, UUID=standard_uuid("2902"), Characteristic=self.path,
                 Value=dbus.ByteArray(b"\0\0"))
        self.written = b""

    @dbus.service.method(CHARACTERISTIC)
    def StartNotify(self):
        self.change(Notifying=True)

    @dbus.service.method(CHARACTERISTIC, in_signature="a{sv}", out_signature="ay")
    def ReadValue(self, _options):
        return self.properties["Value"]

    @dbus.service.method(CHARACTERISTIC, in_signature="aya{sv}")
    def WriteValue(self, value, _options):
        self.written += bytes(value)


class Board(Node):
    def __init__(self, root, adapter, number, name, service_uuid, characteristic_uuid):
        address = f"C0:00:00:00:00:{number:02X}"
        super().__init__(root, f"{adapter.path}/dev_{address.replace(':', '_')}", DEVICE, Address=address, Name=name,
                         Alias=name, Adapter=adapter.path, UUIDs=strings(service_uuid), Paired=False, Connected=False,
                         ServicesResolved=False)
        self.in_range = True
        self.data = Characteristic(root, self, 1, service_uuid, characteristic_uuid,
                                   ["notify", "write-without-response"])
        Characteristic(root, self, 2, standard_uuid("180f"), standard_uuid("2a19"), ["read"], bytes([87]))

    def advertise(self):
        if self.in_range and not self.properties["Connected"]:
            self.change(RSSI=dbus.Int16(-61 if self.properties.get("RSSI") == -60 else -60))

    @dbus.service.method(DEVICE)
    def Connect(self):
        self.change(Connected=True)
        self.change(ServicesResolved=True)

    @dbus.service.method(DEVICE)
    def Disconnect(self):
        self.data.change(Notifying=False)
        self.change(ServicesResolved=False)
        self.change(Connected=False)


class Commands:
    """Boards count from 0."""

    def __init__(self, bus):
        self.root = Root(bus)
        self.adapter = Adapter(self.root)
        self.boards = []

    def board(self, name, service_uuid, characteristic_uuid):
        self.boards.append(Board(self.root, self.adapter, len(self.boards), name, service_uuid, characteristic_uuid))

    def silence(self, number):
        """The daemon remembers the board, but does not hear it."""
        self.boards[int(number)].in_range = False

    def notify(self, number, hex_bytes):
        data = self.boards[int(number)].data
        if data.properties["Notifying"]:
            data.change(Value=dbus.ByteArray(bytes.fromhex(hex_bytes)))

    def drop(self, number):
        self.boards[int(number)].Disconnect()

    def power(self, state):
        """on, off, or blocked: off, and no client can switch it on."""
        self.adapter.blocked = state == "blocked"
        self.adapter.change(Powered=state == "on")

    def powered(self):
        return bool(self.adapter.properties["Powered"])

    def scanning(self):
        return self.adapter.properties["Discovering"]

    def connected(self, number):
        return self.boards[int(number)].properties["Connected"]

    def subscribed(self, number):
        return self.boards[int(number)].data.properties["Notifying"]

    def written(self, number):
        return self.boards[int(number)].data.written.hex()


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(os.environ["DBUS_SYSTEM_BUS_ADDRESS"])
    commands = Commands(bus)
    bus.request_name("org.bluez")
    loop = GLib.MainLoop()

    def advertise():
        for board in commands.boards if commands.scanning() else []:
            board.advertise()
        return True

    def obey(*_):
        words = sys.stdin.readline().split()
        if not words:
            loop.quit()
            return False
        print(getattr(commands, words[0])(*words[1:]), flush=True)
        return True

    GLib.timeout_add(ADVERTISING_INTERVAL_MS, advertise)
    GLib.io_add_watch(sys.stdin, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, obey)
    print("ready", flush=True)
    loop.run()


if __name__ == "__main__":
    main()
