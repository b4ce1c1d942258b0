#!/usr/bin/env python3
"""shortcut_command.py FILE.lnk: prints what a Windows shortcut runs, one item a line:
the program (its local path), the arguments and the icon, as the Start menu reads them
(MS-SHLLINK: header, optional item list, link information, then the strings)."""

import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, \
    HAS_ICON_LOCATION, IS_UNICODE = (1 << i for i in range(8))


def main():
    data = open(sys.argv[1], "rb").read()
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        sys.exit("not a shortcut")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags, _, base_offset = struct.unpack_from("<5I", data, at)
        if info_flags & 1:
            if header_size >= 0x24:
                unicode_offset = struct.unpack_from("<I", data, at + 0x1C)[0]
                end = at + unicode_offset
                while data[end:end + 2] != b"\0\0":
                    end += 2
                target = data[at + unicode_offset:end].decode("utf-16-le")
            else:
                end = data.index(b"\0", at + base_offset)
                target = data[at + base_offset:end].decode("cp1252")
        at += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2:at + 2 + count * width]
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            at += 2 + count * width
    print(target)
    print(strings.get(HAS_ARGUMENTS, ""))
    print(strings.get(HAS_ICON_LOCATION, ""))


if __name__ == "__main__":
    main()
