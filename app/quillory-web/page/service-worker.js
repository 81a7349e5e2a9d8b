// Offline play after the first visit: the page, the game and every asset it fetched are kept in
// the browser's cache. The page and the game come from the network first (an update arrives at
// the next visit) and from the cache when there is none; the assets from the cache first. The
// leaderboard and the cloud files always go to the network, which answers nothing offline.
const cacheName = 'quillory-1';
const shell = ['./', 'index.html', 'quillory.js', 'quillory.wasm', 'quillory.data', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(shell)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name != cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

const keep = (request, response) => {
  if (response.ok) {
    const copy = response.clone();
    caches.open(cacheName).then((cache) => cache.put(request, copy));
  }
  return response;
};

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method != 'GET' || url.origin != location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  const inside = url.pathname.slice(scope.pathname.length);
  if (inside.startsWith('assets/')) {
    event.respondWith(caches.match(request).then((kept) => kept || fetch(request).then((r) => keep(request, r))));
  } else if (!inside.startsWith('storage/') && !inside.endsWith('.json')) {
    event.respondWith(fetch(request).then((r) => keep(request, r)).catch(() => caches.match(request)));
  }
});
