# Writes the service worker with a name for this build: a digest of the files it keeps.
file(SHA256 ${SITE}/droprace.wasm wasm)
file(SHA256 ${SITE}/droprace.data data)
file(SHA256 ${SITE}/droprace.js js)
string(SHA256 id "${wasm}${data}${js}")
string(SUBSTRING ${id} 0 16 BUILD_ID)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
