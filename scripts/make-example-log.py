#!/usr/bin/env python3
"""Writes examples/sample-log.adi: a made-up log shaped like a confirmation service's export.

Every call sign is invented from a fixed pseudo-random sequence, so the file is the same on
every run and on every Python version. Usage: scripts/make-example-log.py [OUTPUT]
"""

import pathlib
import sys

# (DXCC code, country text as the service writes it, call prefixes)
ENTITIES = [
    (291, "UNITED STATES OF AMERICA", ["K", "W", "N", "AA"]),
    (1, "CANADA", ["VE", "VA"]),
    (110, "HAWAII", ["KH6"]),
    (6, "ALASKA", ["KL7"]),
    (7, "ALBANIA", ["ZA"]),
    (339, "JAPAN", ["JA", "JH"]),
    (223, "ENGLAND", ["G", "M"]),
    (230, "FEDERAL REPUBLIC OF GERMANY", ["DL", "DK"]),
    (227, "FRANCE", ["F"]),
    (248, "ITALY", ["I", "IK"]),
    (281, "SPAIN", ["EA"]),
    (209, "BELGIUM", ["ON"]),
    (263, "NETHERLANDS", ["PA"]),
    (284, "SWEDEN", ["SM"]),
    (266, "NORWAY", ["LA"]),
    (224, "FINLAND", ["OH"]),
    (269, "POLAND", ["SP"]),
    (503, "CZECH REPUBLIC", ["OK"]),
    (150, "AUSTRALIA", ["VK"]),
    (170, "NEW ZEALAND", ["ZL"]),
    (108, "BRAZIL", ["PY"]),
    (100, "ARGENTINA", ["LU"]),
    (50, "MEXICO", ["XE"]),
    (202, "PUERTO RICO", ["KP4"]),
    (462, "REPUBLIC OF SOUTH AFRICA", ["ZS"]),
    (137, "REPUBLIC OF KOREA", ["HL"]),
    (318, "CHINA", ["BY"]),
    (15, "ASIATIC RUSSIA", ["UA9"]),
    (54, "EUROPEAN RUSSIA", ["UA"]),
    (206, "AUSTRIA", ["OE"]),
    (287, "SWITZERLAND", ["HB9"]),
    (245, "IRELAND", ["EI"]),
    (279, "SCOTLAND", ["GM"]),
    (70, "CUBA", ["CO"]),
    (376, "QATAR", ["A7"]),
]

STATES = ["AL", "AZ", "CA", "CO", "CT", "FL", "GA", "IL", "IN", "KS", "KY", "MA", "MD", "ME",
          "MI", "MN", "MO", "NC", "NH", "NJ", "NM", "NY", "OH", "OK", "OR", "PA", "RI", "SC",
          "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WY"]
CANADA = ["ON", "QC", "BC", "AB", "NS"]
BANDS = ["160M", "80M", "40M", "30M", "20M", "20M", "17M", "15M", "12M", "10M", "6M", "2M",
         "630M", "60M", "70CM"]
MODES = ["CW", "CW", "SSB", "FT8", "FT8", "FT8", "FT4", "RTTY", "USB", "LSB", "AM", "FM",
         "PSK31", "MFSK"]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"

# Entities worked but never confirmed: the list a user opens the program for. Each has a few
# different stations, so the row shows several calls to chase a card from.
UNCONFIRMED = [
    (306, "BHUTAN", ["A5"]),
    (363, "MONGOLIA", ["JT"]),
    (369, "NEPAL", ["9N"]),
    (176, "FIJI", ["3D2"]),
    (160, "TONGA", ["A3"]),
    (237, "GREENLAND", ["OX"]),
    (222, "FAROE ISLANDS", ["OY"]),
    (438, "MADAGASCAR", ["5R"]),
    (430, "KENYA", ["5Z"]),
    (424, "GHANA", ["9G"]),
    (136, "PERU", ["OA"]),
    (148, "VENEZUELA", ["YV"]),
    (387, "THAILAND", ["HS", "E2"]),
    (375, "PHILIPPINES", ["DU"]),
    (13, "ANTARCTICA", ["KC4"]),
]
# States whose contacts still wait for their cards.
UNCONFIRMED_STATES = ["ND", "SD", "NE", "MS", "LA", "ID", "MT", "NV"]
# Bands of the extended list only, for a few of those contacts.
EXTENDED_BANDS = ["630M", "1.25M", "70CM", "23CM"]


class Sequence:
    """A small linear congruential generator: the same numbers everywhere."""

    def __init__(self, seed):
        self.state = seed

    def next(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % n

    def pick(self, items):
        return items[self.next(len(items))]


def field(name, value, kind=""):
    return f"<{name}:{len(value)}{':' + kind if kind else ''}>{value}"


def make_call(seq, prefixes):
    prefix = seq.pick(prefixes)
    digit = "" if prefix[-1].isdigit() else str(seq.next(10))
    suffix = "Z" + "".join(seq.pick(LETTERS) for _ in range(1 + seq.next(2)))
    return prefix + digit + suffix


def make_records(seq, count):
    records = []
    calls = {}
    for i in range(count):
        code, country, prefixes = ENTITIES[0] if seq.next(4) == 0 else seq.pick(ENTITIES)
        # Some stations are worked more than once.
        key = (code, seq.next(6))
        call = calls.setdefault(key, make_call(seq, prefixes))
        band = seq.pick(BANDS)
        mode = seq.pick(MODES)
        day = 1 + i * 3
        year = 2021 + day // 365
        date = f"{year}{1 + (day % 365) // 31:02d}{1 + (day % 31) % 28:02d}"
        time = f"{seq.next(24):02d}{seq.next(60):02d}{seq.next(60):02d}"
        fields = [("CALL", call), ("BAND", band), ("MODE", mode), ("QSO_DATE", date),
                  ("TIME_ON", time)]
        if mode in ("FT8", "FT4", "MFSK", "PSK31"):
            fields.append(("FREQ", "14.074" if band == "20M" else "7.074"))
        confirmed = seq.next(100) < 55
        if confirmed:
            fields.append(("QSL_RCVD", "Y"))
            fields.append(("QSLRDATE", date))
        else:
            fields.append(("QSL_RCVD", "N"))
        fields.append(("DXCC", str(code)))
        fields.append(("COUNTRY", country))
        if code == 291:
            fields.append(("STATE", seq.pick(STATES)))
        elif code == 110:
            fields.append(("STATE", "HI"))
        elif code == 6:
            fields.append(("STATE", "AK"))
        elif code == 1:
            fields.append(("VE_PROV", seq.pick(CANADA)))
        records.append(fields)
    return records


def unconfirmed_records(seq):
    """Contacts without a card yet, 2 to 4 stations per entity and 1 to 3 per state."""
    groups = [(code, country, prefixes, None) for code, country, prefixes in UNCONFIRMED]
    groups += [(291, "UNITED STATES OF AMERICA", ["K", "W", "N"], state)
               for state in UNCONFIRMED_STATES]
    records = []
    for code, country, prefixes, state in groups:
        stations = (2 + seq.next(3)) if state is None else (1 + seq.next(3))
        for _ in range(stations):
            call = make_call(seq, prefixes)
            for _ in range(1 + seq.next(2)):
                band = seq.pick(EXTENDED_BANDS) if seq.next(12) == 0 else seq.pick(BANDS[:11])
                mode = seq.pick(MODES)
                date = f"{2022 + seq.next(3)}{1 + seq.next(12):02d}{1 + seq.next(28):02d}"
                time = f"{seq.next(24):02d}{seq.next(60):02d}"
                fields = [("CALL", call), ("BAND", band), ("MODE", mode), ("QSO_DATE", date),
                          ("TIME_ON", time), ("QSL_RCVD", "N"), ("DXCC", str(code)),
                          ("COUNTRY", country)]
                if state is not None:
                    fields.append(("STATE", state))
                records.append(fields)
    return records


def special_records():
    """The cases the example is meant to show besides the ordinary contacts."""
    return [
        # A deleted entity, known only by its code.
        [("CALL", "DL1ZQX"), ("BAND", "20M"), ("MODE", "SSB"), ("QSO_DATE", "19890704"),
         ("TIME_ON", "1530"), ("QSL_RCVD", "Y"), ("DXCC", "81")],
        # Confirmed through the other service's field.
        [("CALL", "KH6ZAB"), ("BAND", "15M"), ("MODE", "CW"), ("QSO_DATE", "20230909"),
         ("TIME_ON", "0412"), ("LOTW_QSL_RCVD", "Y"), ("COUNTRY", "Hawaii"), ("STATE", "CA")],
        [("CALL", "KL7ZQ"), ("BAND", "40M"), ("MODE", "FT8"), ("QSO_DATE", "20230910"),
         ("TIME_ON", "0630"), ("LOTW_QSL_RCVD", "N"), ("DXCC", "6"), ("STATE", "AK")],
        # Set aside by its owner.
        [("CALL", "T8ZZ"), ("BAND", "20M"), ("MODE", "CW"), ("QSO_DATE", "20240102"),
         ("TIME_ON", "2210"), ("QSL_RCVD", "N"), ("COUNTRY", "Palau"),
         ("COMMENT", "busted call? Zelvora-Ignore")],
        # A country no list knows, from a station at sea that no call sign places either.
        [("CALL", "NW0ZZZ/MM"), ("BAND", "10M"), ("MODE", "SSB"), ("QSO_DATE", "20240401"),
         ("TIME_ON", "1200"), ("QSL_RCVD", "N"), ("COUNTRY", "Kingdom of Nowhere")],
        # The 137 kHz band under its ADIF name.
        [("CALL", "W1ZLF"), ("BAND", "2190M"), ("MODE", "CW"), ("QSO_DATE", "20240115"),
         ("TIME_ON", "0300"), ("QSL_RCVD", "Y"), ("DXCC", "291"), ("STATE", "MA")],
    ]


def render(records):
    lines = [
        "Zelvora example confirmation report",
        "",
        "Generated by scripts/make-example-log.py; every call sign is invented.",
        "",
        field("PROGRAMID", "ZelvoraExample"),
        field("ADIF_VER", "3.1.4"),
        field("APP_ZELVORA_NUMREC", str(len(records))),
        "<eoh>",
        "",
    ]
    for i, fields in enumerate(records):
        if i % 18 == 4:
            # Some records come with all their fields on one line, a date with its type.
            lines.append("".join(field(n, v, "D" if n == "QSO_DATE" else "") for n, v in fields)
                         + "<EOR>")
        elif i % 9 == 4:
            lines.append("".join(field(n, v) for n, v in fields) + "<EOR>")
        else:
            lines.extend(field(n, v) for n, v in fields)
            lines.append("<eor>")
        lines.append("")
    return "\r\n".join(lines) + "\r\n"


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "examples" / "sample-log.adi")
    seq = Sequence(20240527)
    records = make_records(seq, 300)
    extras = unconfirmed_records(Sequence(20261215))
    for n, record in enumerate(extras):
        records.insert(7 + n * 4, record)
    specials = special_records()
    for n, record in enumerate(specials):
        records.insert(40 + n * 45, record)
    out.write_bytes(render(records).encode("ascii"))


if __name__ == "__main__":
    main()
