#!/usr/bin/env python3
"""A reader of the MS-NRBF binary format, kept apart from the app's own codec so that each checks the other.

Usage: read_replay.py FILE
Prints the root object as JSON: a class instance as {"$class": name, member: value, ...}, an array as a list, a text as
a string. Exits with 1 and a message for a stream it cannot read.
"""
import json
import struct
import sys

# Primitive type codes and how they are packed.
PRIMITIVES = {1: "<?", 2: "<B", 3: "<c", 6: "<d", 7: "<h", 8: "<i", 9: "<q", 10: "<b", 11: "<f", 12: "<q",
              13: "<q", 14: "<H", 15: "<I", 16: "<Q"}
PRIMITIVE_TYPE, STRING_TYPE, OBJECT_TYPE, SYSTEM_CLASS_TYPE, CLASS_TYPE = 0, 1, 2, 3, 4
OBJECT_ARRAY_TYPE, STRING_ARRAY_TYPE, PRIMITIVE_ARRAY_TYPE = 5, 6, 7


class Unreadable(Exception):
    pass


class Ref:
    def __init__(self, target):
        self.target = target


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0
        self.objects, self.classes, self.libraries = {}, {}, {}

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.at + size > len(self.data):
            raise Unreadable("the stream ends at byte %d" % len(self.data))
        (value,) = struct.unpack_from(fmt, self.data, self.at)
        self.at += size
        return value

    def text(self):
        length, shift = 0, 0
        while True:
            byte = self.take("<B")
            length |= (byte & 0x7F) << shift
            shift += 7
            if not byte & 0x80:
                break
            if shift > 28:
                raise Unreadable("a text length runs on")
        if self.at + length > len(self.data):
            raise Unreadable("a text runs past the end")
        value = self.data[self.at:self.at + length].decode("utf-8")
        self.at += length
        return value

    def keep(self, object_id, value):
        if object_id in self.objects:
            raise Unreadable("object %d appears twice" % object_id)
        self.objects[object_id] = value

    def class_info(self):
        object_id, name, count = self.take("<i"), self.text(), self.take("<i")
        return object_id, name, [self.text() for _ in range(count)]

    def member_types(self, count):
        kinds = [self.take("<B") for _ in range(count)]
        extra = []
        for kind in kinds:
            if kind in (PRIMITIVE_TYPE, PRIMITIVE_ARRAY_TYPE):
                extra.append(self.take("<B"))
            elif kind == SYSTEM_CLASS_TYPE:
                extra.append(self.text())
            elif kind == CLASS_TYPE:
                extra.append((self.text(), self.take("<i")))
            else:
                extra.append(None)
        return list(zip(kinds, extra))

    def members(self, object_id, name, names, types):
        instance = {"$class": name}
        self.keep(object_id, instance)
        for member, (kind, extra) in zip(names, types):
            instance[member] = self.take(PRIMITIVES[extra]) if kind == PRIMITIVE_TYPE else self.value()
        return instance

    def value(self):
        """One record where an object belongs; nulls come back as None."""
        code = self.take("<B")
        while code == 12:
            self.library()
            code = self.take("<B")
        if code == 9:
            return Ref(self.take("<i"))
        if code == 10:
            return None
        if code == 8:
            return self.take(PRIMITIVES[self.take("<B")])
        return self.record(code)

    def library(self):
        library_id = self.take("<i")
        self.libraries[library_id] = self.text()

    def record(self, code):
        if code == 1:
            object_id, metadata = self.take("<i"), self.take("<i")
            if metadata not in self.classes:
                raise Unreadable("class of object %d is undescribed" % metadata)
            name, names, types = self.classes[metadata]
            return self.members(object_id, name, names, types)
        if code in (4, 5):
            object_id, name, names = self.class_info()
            types = self.member_types(len(names))
            if code == 5 and self.take("<i") not in self.libraries:
                raise Unreadable("class %s names an undeclared library" % name)
            self.classes[object_id] = (name, names, types)
            return self.members(object_id, name, names, types)
        if code == 6:
            object_id, value = self.take("<i"), self.text()
            self.keep(object_id, value)
            return value
        if code == 7:
            return self.binary_array()
        raise Unreadable("record type %d is not read here" % code)

    def binary_array(self):
        object_id, shape, rank = self.take("<i"), self.take("<B"), self.take("<i")
        if shape != 0 or rank != 1:
            raise Unreadable("only one-dimensional arrays are read here")
        length = self.take("<i")
        ((kind, extra),) = self.member_types(1)
        items = []
        self.keep(object_id, items)
        while len(items) < length:
            items.append(self.take(PRIMITIVES[extra]) if kind == PRIMITIVE_TYPE else self.value())
        return items

    def read(self):
        if self.take("<B") != 0:
            raise Unreadable("no header")
        root, _header, major, minor = (self.take("<i") for _ in range(4))
        if (major, minor) != (1, 0):
            raise Unreadable("version %d.%d" % (major, minor))
        while True:
            code = self.take("<B")
            if code == 11:
                break
            if code == 12:
                self.library()
            else:
                self.record(code)
        if root not in self.objects:
            raise Unreadable("the root %d is absent" % root)
        return self.resolve(self.objects[root], set())

    def resolve(self, value, path):
        if isinstance(value, Ref):
            if value.target not in self.objects:
                raise Unreadable("object %d is absent" % value.target)
            if value.target in path:
                raise Unreadable("object %d contains itself" % value.target)
            return self.resolve(self.objects[value.target], path | {value.target})
        if isinstance(value, dict):
            return {key: self.resolve(item, path) for key, item in value.items()}
        if isinstance(value, list):
            return [self.resolve(item, path) for item in value]
        return value


def main():
    with open(sys.argv[1], "rb") as stream:
        data = stream.read()
    try:
        print(json.dumps(Reader(data).read(), ensure_ascii=False))
    except Unreadable as fault:
        print("unreadable: %s" % fault, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
