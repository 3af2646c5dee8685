// The document store: one table behind three cloud functions. Parse Server's own objects cannot hold paths that
// belong to one user each, nor add fractions to fields of any name.

const { Pool } = require('pg');
const { databaseUrl } = require('./environment');
const errors = require('./errors');

const pageSize = 250;

const database = new Pool({ connectionString: databaseUrl });
database.on('error', error => console.error(`Database: ${error.message}`));

const table = `
  CREATE TABLE IF NOT EXISTS vimo_documents (
    parent text NOT NULL,
    id text COLLATE "C" NOT NULL,
    owner text NOT NULL REFERENCES "_User" ("objectId") ON DELETE CASCADE,
    data jsonb NOT NULL,
    PRIMARY KEY (parent, id));
  CREATE INDEX IF NOT EXISTS vimo_documents_owner ON vimo_documents (owner)`;

// A write is one statement, so that concurrent increments add up. $1 parent, $2 id, $3 owner, $4 values, $5 increments.
const merged = `stored.data || $4::jsonb || (
  SELECT coalesce(jsonb_object_agg(key, value::float8 +
    CASE jsonb_typeof(stored.data -> key) WHEN 'number' THEN (stored.data ->> key)::float8 ELSE 0 END), '{}')
  FROM jsonb_each_text($5::jsonb))`;
const insertOr = `INSERT INTO vimo_documents AS stored VALUES ($1, $2, $3, $4::jsonb || $5::jsonb)
  ON CONFLICT (parent, id) DO UPDATE`;
const writes = new Map([
  ['set', `${insertOr} SET data = excluded.data`],
  ['merge', `${insertOr} SET data = ${merged}`],
  ['update', `UPDATE vimo_documents AS stored SET data = ${merged} WHERE parent = $1 AND id = $2 AND owner = $3`],
]);

// The segments of the request's path, which must be a document or a collection at or below "users/<caller>".
function ownSegments({ user, params: { path } }, kind) {
  if (!user) {
    throw new Parse.Error(Parse.Error.INVALID_SESSION_TOKEN, 'Sign in first.');
  }
  const segments = typeof path === 'string' ? path.split('/') : [];
  const found = segments.length % 2 === 0 ? 'document' : 'collection';
  if (segments[0] !== 'users' || segments[1] !== user.id || segments.includes('') || found !== kind) {
    throw new Parse.Error(errors.forbidden, `The path is no ${kind} of the caller.`);
  }
  return segments;
}

function documentKey(request) {
  const segments = ownSegments(request, 'document');
  return [segments.slice(0, -1).join('/'), segments.at(-1)];
}

const isMap = value => typeof value === 'object' && value !== null && !Array.isArray(value);

async function write(request) {
  const key = documentKey(request);
  const { how, values, increments } = request.params;
  if (!writes.has(how) || !isMap(values) || !isMap(increments) || !Object.values(increments).every(Number.isFinite)) {
    throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'The write is malformed.');
  }
  const change = [JSON.stringify(values), JSON.stringify(increments)];
  const { rowCount } = await database.query(writes.get(how), [...key, request.user.id, ...change]);
  if (rowCount === 0) {
    throw new Parse.Error(errors.noSuchDocument, 'There is no such document.');
  }
  return {};
}

async function read(request) {
  const { rows } = await database.query(
    'SELECT id, data FROM vimo_documents WHERE parent = $1 AND id = $2',
    documentKey(request)
  );
  return { document: rows[0] ?? null };
}

// One page of the documents whose ids follow `after`.
async function list(request) {
  const parent = ownSegments(request, 'collection').join('/');
  const { rows } = await database.query(
    'SELECT id, data FROM vimo_documents WHERE parent = $1 AND id > $2 ORDER BY id LIMIT $3',
    [parent, String(request.params.after ?? ''), pageSize + 1]
  );
  return { documents: rows.slice(0, pageSize), more: rows.length > pageSize };
}

exports.functions = { write, read, list };
exports.createTable = () => database.query(table);
