// SPDX-License-Identifier: GPL-3.0-or-later
// Splits SVG path data into its subpaths, each one starting with an absolute moveto,
// so that each can be drawn on its own and still land where it did in the whole.

const ARGUMENTTEJA = { m: 2, l: 2, h: 1, v: 1, c: 6, s: 4, q: 4, t: 2, a: 7, z: 0 };

// Numbers as SVG writes them: "-21", ".2", "1.5.5" (two numbers), "1e-3"; an arc's two
// flags may stand as single digits with nothing between them.
function lukija(d) {
  let i = 0;
  const ohita = () => {
    while (i < d.length && /[\s,]/.test(d[i])) i++;
  };
  return {
    loppu() {
      ohita();
      return i >= d.length;
    },
    komentoSeuraavana() {
      ohita();
      return i < d.length && /[a-zA-Z]/.test(d[i]);
    },
    komento() {
      ohita();
      return d[i++];
    },
    lippu() {
      ohita();
      const c = d[i++];
      if (c !== '0' && c !== '1') throw new Error(`arc flag expected at ${i - 1} of path data`);
      return Number(c);
    },
    luku() {
      ohita();
      const m = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?/.exec(d.slice(i));
      if (!m) throw new Error(`number expected at ${i} of path data`);
      i += m[0].length;
      return Number(m[0]);
    },
  };
}

function argumentit(lukija, kirjain) {
  if (kirjain === 'a') {
    const [rx, ry, kierto] = [lukija.luku(), lukija.luku(), lukija.luku()];
    return [rx, ry, kierto, lukija.lippu(), lukija.lippu(), lukija.luku(), lukija.luku()];
  }
  return Array.from({ length: ARGUMENTTEJA[kirjain] }, () => lukija.luku());
}

// The point a command ends at, from the current point.
function loppupiste(komento, arg, [x, y]) {
  const suhteellinen = komento === komento.toLowerCase();
  const k = komento.toLowerCase();
  if (k === 'h') return [suhteellinen ? x + arg[0] : arg[0], y];
  if (k === 'v') return [x, suhteellinen ? y + arg[0] : arg[0]];
  const [ax, ay] = arg.slice(-2);
  return suhteellinen ? [x + ax, y + ay] : [ax, ay];
}

function luvuksi(x) {
  return String(Math.round(x * 1000) / 1000);
}

// The subpaths of `d`, each as path data of its own.
export function osapolut(d) {
  const l = lukija(d);
  const polut = [];
  let nykyinen = [0, 0];
  let alku = [0, 0];
  let komento = null;
  let osat = null;
  while (!l.loppu()) {
    if (l.komentoSeuraavana()) komento = l.komento();
    else if (komento === null) throw new Error('path data must start with a command');
    const k = komento.toLowerCase();
    if (!(k in ARGUMENTTEJA)) throw new Error(`unknown path command ${komento}`);
    if (k === 'z') {
      osat?.push('z');
      nykyinen = alku;
      komento = null;
      continue;
    }
    const arg = argumentit(l, k);
    const loppu = loppupiste(komento, arg, nykyinen);
    if (k === 'm') {
      osat = [`M${luvuksi(loppu[0])} ${luvuksi(loppu[1])}`];
      polut.push(osat);
      alku = loppu;
      // Pairs after a moveto are linetos of the same kind.
      komento = komento === 'm' ? 'l' : 'L';
    } else {
      if (osat === null) throw new Error('path data must start with a moveto');
      osat.push(`${komento}${arg.map(luvuksi).join(' ')}`);
    }
    nykyinen = loppu;
  }
  return polut.map((osa) => osa.join(''));
}
