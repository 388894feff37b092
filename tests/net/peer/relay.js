// A co-op relay on the reference socket.io 0.9 server. It keeps no seats: anyone may join any room.
//
//     node relay.js PEM_FILE
//
// PEM_FILE holds the TLS key and certificate. The port is printed once it listens; it ends when its input does.
// Each line of input is a uid, and is answered with that player's traffic: "connected received sent".
"use strict";

const pem = require("fs").readFileSync(process.argv[2]);
const server = require("https").createServer({ key: pem, cert: pem });
// The clients run in virtual time, so heartbeats by the real clock would come at random moments.
const io = require("socket.io").listen(server, { log: false, transports: ["websocket"], "heartbeat interval": 3600 });

// The packets of each player's newest websocket, counted as they pass through the library's transport.
const newest = new Map();
const transport = require("socket.io/lib/transports/websocket/hybi-16").prototype;

function trafficOf(socket) {
    if (!socket.traffic) {
        socket.traffic = { received: 0, sent: 0 };
        newest.set(new URL(socket.req.url, "https://relay").searchParams.get("id"), socket);
    }
    return socket.traffic;
}

for (const [method, counter] of [["onMessage", "received"], ["write", "sent"]]) {
    const original = transport[method];
    transport[method] = function (packet) {
        original.call(this, packet);
        trafficOf(this)[counter] += 1;
    };
}

io.of("/mf").on("connection", (socket) => {
    const uid = Number(socket.handshake.query.id);
    let room = null;

    function leave() {
        if (room === null) return;
        socket.leave(room);
        io.of("/mf").in(room).emit("multiplayer:leave", uid);
        room = null;
    }

    socket.on("multiplayer:join", (name) => {
        leave();
        room = name;
        socket.join(room);
        socket.emit("multiplayer:join", "ok");
    });
    socket.on("multiplayer:broadcast", (text) => {
        if (room !== null) io.of("/mf").in(room).emit("multiplayer:broadcast", text);
    });
    socket.on("multiplayer:checkroom", () => socket.emit("multiplayer:checkroom"));
    socket.on("multiplayer:leave", leave);
    socket.on("disconnect", leave);

    // The tests' ways to make the server speak and hang up.
    socket.on("test:emit", (name, argument) => socket.emit(name, argument));
    socket.on("test:query", () => socket.emit("multiplayer:join", JSON.stringify(socket.handshake.query)));
    socket.on("test:kick", () => socket.disconnect());
});

server.listen(0, "127.0.0.1", () => console.log(server.address().port));
require("readline").createInterface({ input: process.stdin })
    .on("line", (uid) => {
        const socket = newest.get(uid);
        console.log(socket?.open ? `1 ${socket.traffic.received} ${socket.traffic.sent}` : "0 0 0");
    })
    .on("close", () => process.exit());
