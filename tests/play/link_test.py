"""The slow and breakable line that the co-op scenarios put between each player and the server."""
import socket
import threading

from harness import Scenario, main
from link import Link


class Echo:
    """A server that sends back whatever it is sent."""

    def __init__(self):
        self.socket = socket.create_server(("127.0.0.1", 0))
        self.port = self.socket.getsockname()[1]
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            connection, _ = self.socket.accept()
            threading.Thread(target=self._echo, args=(connection,), daemon=True).start()

    @staticmethod
    def _echo(connection):
        with connection:
            while data := connection.recv(4096):
                connection.sendall(data)


def exchange(port, message):
    with socket.create_connection(("127.0.0.1", port), timeout=10) as line:
        line.sendall(message)
        answer = b""
        while len(answer) < len(message) and (data := line.recv(4096)):
            answer += data
        return answer


class Links(Scenario):
    def setUp(self):
        self.echo = Echo()
        self.addCleanup(self.echo.socket.close)

    def link(self, **options):
        link = Link(self.echo.port, **options)
        self.addCleanup(link.close)
        return link

    def test_jitter_keeps_the_order_of_the_bytes(self):
        message = b"".join(b"%05d" % number for number in range(2000))
        self.assertEqual(exchange(self.link(delay=0.02, jitter=0.02).port, message), message)

    def test_a_cut_drops_the_line_and_refuses_another_until_it_is_over(self):
        link = self.link()
        line = socket.create_connection(("127.0.0.1", link.port), timeout=10)
        self.addCleanup(line.close)
        line.sendall(b"up")
        self.assertEqual(line.recv(2), b"up")

        link.cut(60)
        with self.assertRaises(OSError):
            line.sendall(b"x")
            if not line.recv(1):
                raise ConnectionResetError
        with self.assertRaises(OSError):
            if not exchange(link.port, b"during"):
                raise ConnectionResetError

        link.cut(0)
        self.assertEqual(exchange(link.port, b"after"), b"after")
        self.assertEqual(link.connections, 2)

    def test_it_follows_a_restarted_server_and_drops_the_line_while_there_is_none(self):
        link = self.link()
        link.upstream_port = Echo().port
        self.assertEqual(exchange(link.port, b"moved"), b"moved")
        with socket.create_server(("127.0.0.1", 0)) as gone:
            link.upstream_port = gone.getsockname()[1]
        with self.assertRaises(OSError):
            if not exchange(link.port, b"lost"):
                raise ConnectionResetError


if __name__ == "__main__":
    main()
