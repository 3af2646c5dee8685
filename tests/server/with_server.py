"""Runs a command beside the real server, its PostgreSQL and a mail sink, all private to this run and on loopback.

The command finds them in its environment:
  VIMO_TEST_SERVER            the server
  VIMO_TEST_SERVER_LOG        the file that it logs to
  VIMO_TEST_MAIL              a folder with the last mail to each address; the sink turns everybody away while it
                              holds a file named "closed"
  VIMO_TEST_UNTRUSTED_SERVER  an https address whose certificate nobody has signed
"""

import contextlib
import ctypes
import email
import os
import pwd
import secrets
import signal
import socket
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SERVER = Path(__file__).resolve().parents[2] / "server"
LOOPBACK = "127.0.0.1"
START_SECONDS = 120
PR_SET_PDEATHSIG = 1
prctl = ctypes.CDLL(None).prctl


@contextlib.contextmanager
def running(command, log, stop=signal.SIGKILL, **options):
    """A process that ends with the block, and also when this one is killed."""
    with open(log, "w") as output:
        process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, cwd=log.parent,
                                   preexec_fn=lambda: prctl(PR_SET_PDEATHSIG, stop), **options)
    try:
        yield process
    finally:
        process.send_signal(stop)
        process.wait()


def comes_up(process, log, sign):
    deadline = time.monotonic() + START_SECONDS
    while sign not in log.read_text():
        if process.poll() is not None or time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


@contextlib.contextmanager
def on_a_free_port(start, log, sign):
    """Yields the port. Somebody else may take it first, so it tries more than one."""
    for _ in range(3):
        with socket.create_server((LOOPBACK, 0)) as probe:
            port = probe.getsockname()[1]
        with start(port) as process:
            if comes_up(process, log, sign):
                yield port
                return
    sys.exit(log.read_text())


@contextlib.contextmanager
def postgres(folder):
    """Yields the database's address."""
    installed = sorted(Path("/usr/lib/postgresql").glob("*/bin"))
    if not installed:
        sys.exit("PostgreSQL is not installed; ./test installs it.")
    home, log, password, account = folder / "postgres", folder / "postgres.log", secrets.token_hex(), {}
    home.mkdir(0o700)
    (home / "password").write_text(password)
    if os.geteuid() == 0:  # PostgreSQL refuses to run as root.
        nobody = pwd.getpwnam("nobody")
        account = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}
        for path in (home, home / "password"):
            os.chown(path, nobody.pw_uid, nobody.pw_gid)
        folder.chmod(0o711)
    subprocess.run([installed[-1] / "initdb", "--no-sync", "--auth=scram-sha-256", "--pwfile=password",
                    "--username=vimo", "--encoding=UTF8", "--locale=C", "data"],
                   check=True, stdout=subprocess.DEVNULL, cwd=home, **account)

    def start(port):
        return running([installed[-1] / "postgres", "-D", home / "data", "-h", LOOPBACK, "-p", str(port), "-k", "", "-F"],
                       log, stop=signal.SIGQUIT, **account)

    with on_a_free_port(start, log, "ready to accept connections") as port:
        yield f"postgres://vimo:{password}@{LOOPBACK}:{port}/postgres"


@contextlib.contextmanager
def parse_server(log, settings):
    """Yields its address."""
    url = f"http://{LOOPBACK}:{{}}/vimo".format

    def start(port):
        place = {"VIMO_PORT": str(port), "VIMO_PUBLIC_URL": url(port)}
        return running([SERVER / "start"], log, env=os.environ | settings | place)

    with on_a_free_port(start, log, "server listens on") as port:
        yield url(port)


class MailSink(socketserver.StreamRequestHandler):
    def handle(self):
        if (self.server.folder / "closed").exists():
            return self.wfile.write(b"554 closed\r\n")
        self.wfile.write(b"220 sink\r\n")
        for line in self.rfile:
            if line.startswith(b"DATA"):
                self.wfile.write(b"354 go on\r\n")
                self.keep(email.message_from_bytes(b"".join(iter(self.rfile.readline, b".\r\n"))))
            self.wfile.write(b"250 ok\r\n")

    def keep(self, mail):
        partial = self.server.folder / secrets.token_hex()
        partial.write_bytes(mail.get_payload(decode=True))
        partial.rename(self.server.folder / mail["To"])


class Untrusted(socketserver.BaseRequestHandler):
    def handle(self):
        folder, context = self.server.folder, ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
                        "-keyout", "key.pem", "-out", "cert.pem"], check=True, capture_output=True, cwd=folder)
        context.load_cert_chain(folder / "cert.pem", folder / "key.pem")
        with contextlib.suppress(OSError), context.wrap_socket(self.request, server_side=True) as connection:
            connection.recv(1)


def listener(handler, folder):
    """A server with a port and a folder of its own, which does not answer yet."""
    folder.mkdir()
    server = socketserver.ThreadingTCPServer((LOOPBACK, 0), handler)
    server.folder, server.daemon_threads, server.port = folder, True, server.server_address[1]
    return server


def run(command, folder):
    mail, untrusted = listener(MailSink, folder / "mail"), listener(Untrusted, folder / "tls")
    log = folder / "server.log"
    settings = {"VIMO_MASTER_KEY": secrets.token_hex(), "VIMO_MAIL_FROM": "vimo@example.org",
                "VIMO_SMTP_URL": f"smtp://{LOOPBACK}:{mail.port}"}
    with postgres(folder) as database, parse_server(log, settings | {"VIMO_DATABASE_URL": database}) as url:
        for server in (mail, untrusted):
            threading.Thread(target=server.serve_forever, daemon=True).start()
        found = {"VIMO_TEST_SERVER": url, "VIMO_TEST_SERVER_LOG": str(log), "VIMO_TEST_MAIL": str(mail.folder),
                 "VIMO_TEST_UNTRUSTED_SERVER": f"https://localhost:{untrusted.port}"}
        status = subprocess.run(command, env=os.environ | found).returncode
    if status != 0:
        print(f"The server's log ends:\n{log.read_text()[-3000:]}")
    return status


if __name__ == "__main__":
    subprocess.run([SERVER / "install"], check=True)
    with tempfile.TemporaryDirectory(prefix="vimo-server-") as scratch:
        sys.exit(run(sys.argv[1:], Path(scratch)))
