#!/usr/bin/python3
"""Simulated presses for the machine link tests: one Modbus TCP server on 127.0.0.1 per port given.

Usage: press_sim.py PORT[,PORT...] [TABLE:ADDRESS=VALUE ...] [--count hr:ADDRESS:MILLISECONDS]

Tables: hr (holding registers), ir (input registers), co (coils), di (discrete inputs); addresses are
zero-based as on the wire. Every press starts with the given values. --count adds one to a 16-bit
holding or input register of every press at that interval (a press that keeps moulding).

Lines on standard input drive the presses, each answered by "ok" (or "error ...") on standard output:
    set PRESS TABLE ADDRESS VALUE [VALUE...]   PRESS is the port's index in the list, from 0
Prints "ready" once every port accepts connections.
"""
import asyncio
import logging
import sys
import threading

from pymodbus.datastore import ModbusServerContext, ModbusSlaveContext, ModbusSequentialDataBlock
from pymodbus.server.async_io import ModbusTcpServer

TABLES = {"co": 1, "di": 2, "hr": 3, "ir": 4}  # the read function code of each table


def press_context():
    blocks = {name: ModbusSequentialDataBlock(0, [0] * 65536) for name in TABLES}
    return ModbusSlaveContext(zero_mode=True, **blocks)


def set_values(press, table, address, values):
    press.setValues(TABLES[table], address, values)


def drive(presses):
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        try:
            if words[0] != "set" or len(words) < 5:
                raise ValueError("unknown command")
            set_values(presses[int(words[1])], words[2], int(words[3]), [int(v) for v in words[4:]])
            print("ok", flush=True)
        except (ValueError, KeyError, IndexError) as error:
            print(f"error {error}", flush=True)


async def keep_counting(presses, table, address, interval_ms):
    while True:
        await asyncio.sleep(interval_ms / 1000)
        for press in presses:
            value = press.getValues(TABLES[table], address, 1)[0]
            press.setValues(TABLES[table], address, [(value + 1) % 65536])


async def main():
    logging.getLogger("pymodbus").setLevel(logging.CRITICAL)  # a dropped client is no error here
    ports = [int(p) for p in sys.argv[1].split(",")]
    presses = [press_context() for _ in ports]
    counting = None
    args = sys.argv[2:]
    while args:
        arg = args.pop(0)
        if arg == "--count":
            table, address, interval = args.pop(0).split(":")
            counting = (table, int(address), int(interval))
            continue
        point, value = arg.split("=")
        table, address = point.split(":")
        for press in presses:
            set_values(press, table.lower(), int(address), [int(value)])
    servers = [
        ModbusTcpServer(ModbusServerContext(slaves=press, single=True), address=("127.0.0.1", port),
                        allow_reuse_address=True)
        for press, port in zip(presses, ports)
    ]
    tasks = [asyncio.create_task(server.serve_forever()) for server in servers]
    await asyncio.gather(*(server.serving for server in servers))
    if counting:
        tasks.append(asyncio.create_task(keep_counting(presses, *counting)))
    print("ready", flush=True)
    threading.Thread(target=drive, args=(presses,), daemon=True).start()
    await asyncio.gather(*tasks)


asyncio.run(main())
