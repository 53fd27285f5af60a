// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { attendreCalme, pageCalme } from './calme';

afterEach(() => {
  document.body.innerHTML = '';
  vi.useRealTimers();
});

describe('a quiet moment to ask', () => {
  it.each([
    ['nothing open', '<button id="b">x</button>', 'b', true],
    ['a modal dialog open', '<div role="dialog" aria-modal="true"><button id="b">x</button></div>', 'b', false],
    ['a confirmation open', '<div role="alertdialog"><button id="b">x</button></div>', 'b', false],
    ['typing in a field', '<input id="b">', 'b', false],
    ['in a list', '<select id="b"><option>1</option></select>', 'b', false],
  ])('%s', (_nom, html, focus, calme) => {
    document.body.innerHTML = html;
    document.getElementById(focus)?.focus();
    expect(pageCalme(document)).toBe(calme);
  });

  it('waits while a form is open and resolves once it is closed', async () => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div id="f" role="dialog" aria-modal="true"></div>';
    let fini = false;
    void attendreCalme(document, 500).then(() => (fini = true));
    await vi.advanceTimersByTimeAsync(3000);
    expect(fini).toBe(false);
    document.getElementById('f')?.remove();
    await vi.advanceTimersByTimeAsync(500);
    expect(fini).toBe(true);
  });
});
