"""A player's connection to the server, on loopback, that can be slow, uneven or cut.

    link = Link(server_port, delay=0.2, jitter=0.05)
    game = self.start("--server", link.address(server_address))
    link.cut(10)

Each way waits `delay` seconds, give or take `jitter`, yet the bytes of one connection keep their order, as on a real
line. A cut drops every connection at once and refuses new ones until it is over; a stall holds every byte either way
for a while, as a line that goes silent does while its connections stay open.
"""
import asyncio
import random
import re
import threading
import time


class Link:
    def __init__(self, upstream_port, delay=0.0, jitter=0.0, seed=1):
        self.upstream_port = upstream_port
        self.delay, self.jitter = delay, jitter
        self.connections = 0
        self._random = random.Random(seed)
        self._cut_until = 0.0
        self._stalled_until = 0.0
        self._open = set()
        self._carrying = set()
        self._loop = asyncio.new_event_loop()
        threading.Thread(target=self._run, daemon=True).start()
        self.port = self._call(self._listen())

    def address(self, server_address):
        """The server's address, as a game behind this link is to be given it."""
        return re.sub(r":\d+", f":{self.port}", server_address, count=1)

    def cut(self, seconds):
        """Drops every connection now; those made in the next `seconds` are dropped as they come."""
        self._cut_until = time.monotonic() + seconds
        self._loop.call_soon_threadsafe(self._drop_all)

    def stall(self, seconds):
        """Holds what either side sends for `seconds`, and then lets it all through in order."""
        self._loop.call_soon_threadsafe(self._stall, seconds)

    def _stall(self, seconds):
        self._stalled_until = self._loop.time() + seconds

    def is_cut(self):
        return time.monotonic() < self._cut_until

    def close(self):
        self._call(self._stop())
        self._loop.call_soon_threadsafe(self._loop.stop)

    def _run(self):
        self._loop.run_forever()
        self._loop.close()

    def _call(self, coroutine):
        return asyncio.run_coroutine_threadsafe(coroutine, self._loop).result(timeout=10)

    async def _listen(self):
        self._server = await asyncio.start_server(self._accept, "127.0.0.1", 0)
        return self._server.sockets[0].getsockname()[1]

    async def _stop(self):
        self._server.close()
        self._drop_all()
        await asyncio.wait_for(asyncio.gather(*self._carrying, return_exceptions=True), 5)

    def _drop_all(self):
        for writer in list(self._open):
            writer.transport.abort()

    async def _accept(self, game_reader, game_writer):
        if self.is_cut():
            return game_writer.transport.abort()
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", self.upstream_port)
        except OSError:
            return game_writer.transport.abort()
        self.connections += 1
        self._open |= {game_writer, server_writer}
        self._carrying.add(asyncio.current_task())
        ways = [asyncio.create_task(self._carry(game_reader, server_writer)),
                asyncio.create_task(self._carry(server_reader, game_writer))]
        await asyncio.wait(ways, return_when=asyncio.FIRST_COMPLETED)
        await asyncio.wait(ways, timeout=1)
        for writer in (game_writer, server_writer):
            self._open.discard(writer)
            writer.transport.abort()
        await asyncio.gather(*ways, return_exceptions=True)
        self._carrying.discard(asyncio.current_task())

    async def _carry(self, reader, writer):
        """Passes one way until either end closes, each piece after its delay but never before the one ahead of it."""
        queue = asyncio.Queue()
        delivery = asyncio.create_task(self._deliver(queue, writer))
        due = 0.0
        try:
            while data := await reader.read(65536):
                spread = self._random.uniform(-self.jitter, self.jitter)
                due = max(due, self._loop.time() + max(0.0, self.delay + spread))
                queue.put_nowait((due, data))
        except OSError:
            pass
        queue.put_nowait((due, b""))
        await delivery

    async def _deliver(self, queue, writer):
        """Closes its end once the other has closed and all that came before is through."""
        try:
            while data := await self._next(queue):
                writer.write(data)
                await writer.drain()
            writer.close()
            await writer.wait_closed()
        except OSError:
            pass

    async def _next(self, queue):
        due, data = await queue.get()
        while (wait := max(due, self._stalled_until) - self._loop.time()) > 0:
            await asyncio.sleep(wait)
        return data
